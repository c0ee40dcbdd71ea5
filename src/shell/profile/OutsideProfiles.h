#pragma once

// The answers of the services that know a user's Steam or Roblox profile, under those services' own keys.

#include "core/web/ScalarText.h"

struct SteamData {
    QString nick;
    QString avatar;

    bool IsComplete() const { return !nick.isEmpty() && !avatar.isEmpty(); }
};
BOOST_DESCRIBE_STRUCT(SteamData, (), (nick, avatar))

struct RobloxIdData {
    ScalarText Id;
    ScalarText Username;
    QString errorMessage;
};
BOOST_DESCRIBE_STRUCT(RobloxIdData, (), (Id, Username, errorMessage))

struct RobloxAvatarData {
    struct ResponseData {
        ScalarText targetId;
        QString state;
        QString imageUrl;
    };

    struct ResponseError {
        QString message;
    };

    std::vector<ResponseData> data;
    std::vector<ResponseError> errors;
};
BOOST_DESCRIBE_STRUCT(RobloxAvatarData::ResponseData, (), (targetId, state, imageUrl))
BOOST_DESCRIBE_STRUCT(RobloxAvatarData::ResponseError, (), (message))
BOOST_DESCRIBE_STRUCT(RobloxAvatarData, (), (data, errors))

#pragma once

#include "core/records/Json.h"

struct FoundGamepass {
    QString id;
    QString image;
    QString name;
    int price = 0;  // Robux
};
BOOST_DESCRIBE_STRUCT(FoundGamepass, (), (id, image, name, price))

/// The answer of "findRobuxGamepass": the pass, or else why there is none.
struct GamepassSearch {
    std::optional<FoundGamepass> gamepass;
    QString errorTag;          // a text key
    QString errorUrl;          // a page that helps
    QString errorStringParam;  // the text's "[1]"
};
BOOST_DESCRIBE_STRUCT(GamepassSearch, (), (gamepass, errorTag, errorUrl, errorStringParam))

#pragma once

// The tree is stored as documents. The layout says at which depth they lie, who may see them, and which of their
// fields are indexed.

#include <optional>
#include <string>
#include <vector>

#include "server/tree/Path.h"

namespace server {

enum class Audience {
    Everyone,  // every signed-in user reads it
    Owner,     // the user whose id stands at "{uid}" reads it
    Operator,  // no client reads it
    Nobody,    // the server's own books: not even the operator reads or writes them
};

struct NodeKind {
    std::string pattern;  // the path of each document; "*" and "{uid}", the id of the user it is about, for any segment
    Audience audience;
    std::vector<std::string> indexes;
};

/// Where a path lies in the layout.
struct Place {
    const NodeKind* kind = nullptr;  // null when the path is in no node of the layout
    size_t documentDepth = 0;
};

const std::vector<NodeKind>& Layout();
Place Locate(const Path& path);
/// The user whose documents the path names, when it goes as deep as "{uid}" in its pattern.
std::optional<QString> OwnerOf(const Path& path);
/// The node of each private collection whose layout line names the user: "Private/{name}/{uid}".
std::vector<Path> PrivateNodesOf(const QString& uid);

bool UserMayRead(const QString& uid, const Path& path);
bool OperatorMayUse(const Path& path);

}  // namespace server

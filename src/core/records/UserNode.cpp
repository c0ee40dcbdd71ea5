/*
 * Holds the single instantiation of the JSON reader and writer for each half of UserNode.
 */
#include "core/records/UserNode.h"

template bool json_codec::Read(const json::value&, UserNode::Data&);
template bool json_codec::Read(const json::value&, UserNode::UserManaged&);
template json::value json_codec::Write(const UserNode::Data&);
template json::value json_codec::Write(const UserNode::UserManaged&);

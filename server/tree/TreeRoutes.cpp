/*
 * Serves reads and writes of tree nodes, and the sending of push messages. A bearer token equal to
 * the operator's secret selects the operator's rules; otherwise Authenticate finds the user, who
 * reads what UserMayRead allows and writes only within their own userManaged. TreeReader checks no
 * access rights, so ReadNode has to settle them before it asks for the node.
 */
#include "server/Backend.h"
#include "server/Routes.h"
#include "server/accounts/Tokens.h"
#include "server/tree/Layout.h"
#include "server/tree/OperatorWrites.h"

namespace server {
namespace {

bool IsOperator(const Backend& backend, const Request& request) {
    return SameSecret(request.Bearer(), backend.settings.secrets.operatorToken);
}

Path NodePath(const Request& request) {
    Path path;
    // A single empty capture stands for the root. It has to be caught here, because `/` throws on
    // an empty segment.
    if (request.captures == std::vector<std::string>{""}) return path;
    for (const std::string& segment : request.captures) path = path / segment;
    return path;
}

Query ParseQuery(const Request& request) {
    Query query;
    for (const auto& [name, text] : request.query) {
        // Called for first and last alone, so the other parameters need not be numbers.
        const auto limit = [&text = text] {
            const auto number = TryFromJsonText<int>(text);
            if (!number) throw BadRequest("first and last must be whole numbers");
            return number;
        };
        if (name == "orderBy") {
            // Both "startTime" in quotes and the bare word work: the bare word is not valid JSON,
            // so it is taken as it stands.
            query.orderBy = TryFromJsonText<QString>(text).value_or(ToQString(text)).toStdString();  // quoted or bare
        } else if (name == "startAt") {
            query.startAt = ParseInput(text, name);
        } else if (name == "endAt") {
            query.endAt = ParseInput(text, name);
        } else if (name == "equalTo") {
            query.equalTo = ParseInput(text, name);
        } else if (name == "first") {
            query.first = limit();
        } else if (name == "last") {
            query.last = limit();
        } else {
            throw BadRequest("A query takes only orderBy, startAt, endAt, equalTo, first and last");
        }
    }
    return query;
}

void WriteAsUser(Transaction& tx, const QString& uid, const Path& path, const json::value& value) {
    const Path own = UserPath(uid) / "userManaged";
    // Prefix returns a path shorter than `own` unchanged, and that does not match either. So a
    // write to the user's whole node is refused, just like one to a sibling of userManaged.
    if (path.Prefix(own.Depth()) != own) throw Forbidden("A user writes only their own userManaged");
    if (path == own && !value.is_object() && !value.is_null()) throw BadRequest("userManaged must be a JSON object");
    tx.Set(path, value);
    // A write to a child carries only a part of userManaged, so the size is taken from the merged
    // node, after Set and in the same transaction.
    if (path != own && tx.Text(own).size() > kLargestBody) throw TooLarge("userManaged would be larger than 1 MiB");
}

}  // namespace

Response ReadNode(Backend& backend, const Request& request) {
    const bool isOperator = IsOperator(backend, request);
    return backend.Read([&](TreeReader& tree) {
        // The token is checked in the same view of the tree that the node is then read from.
        const QString uid = isOperator ? QString() : Authenticate(tree, request.Bearer(), backend.Now()).uid;
        const Path path = NodePath(request);
        if (!(isOperator ? OperatorMayUse(path) : UserMayRead(uid, path)))
            throw Forbidden("This node is not yours to read");
        // Without parameters the node itself is served. With any, the answer is an object of the
        // children that the query selects.
        if (request.query.empty()) return JsonTextResponse(tree.Text(path));
        return JsonTextResponse(ObjectText(tree.ChildTexts(path, ParseQuery(request))));
    });
}

Response WriteNode(Backend& backend, const Request& request) {
    const bool isOperator = IsOperator(backend, request);
    const Path path = NodePath(request);
    // The path and the body are parsed before the transaction begins, so malformed input fails
    // without starting a write.
    const json::value value = ParseInput(request.body, "The body");
    backend.Write([&](Transaction& tx) {
        if (isOperator) return WriteAsOperator(tx, path, value);
        WriteAsUser(tx, Authenticate(tx, request.Bearer(), tx.Now()).uid, path, value);
    });
    return JsonResponse(json::object());
}

// The operator check comes before the body is parsed, and the user is looked up in the same
// transaction that pushes the message.
Response SendPush(Backend& backend, const Request& request) {
    if (!IsOperator(backend, request)) throw Forbidden("Only the operator sends push messages");
    const QString uid = ToQString(request.captures[0]);
    const Arguments message = request.Json();
    backend.Write([&](Transaction& tx) {
        if (!tx.HasUser(uid)) throw NotFound("There is no such user");
        tx.Push(uid, message.Values());
    });
    return JsonResponse(json::object());
}

}  // namespace server

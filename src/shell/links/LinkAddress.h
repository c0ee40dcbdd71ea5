#pragma once

#include <QString>

/// The addresses that come in a link's payload.
namespace LinkAddress {

/// Fills its placeholders. From a sender who is not `trusted`, those that tell of the user are filled only for the
/// operator's own hosts, and removed for any other.
QString Fill(const QString& url, bool trusted);

/// Whether the device may be handed it: a web page, a mail or a store page.
bool MayLeaveApp(const QString& url);

}  // namespace LinkAddress

#pragma once

#include <QString>

/// Makes a text from a user or an outside service safe to put among our markup: it is shown as written.
QString Literal(QString text);

/// Turns our markup into the HTML that Qt's text engine draws, and escapes everything else.
/// The tags: `<color=#RRGGBB>`, `<alpha=#AA>`, `<size=80%>`, `<b>`, `<s>`, `<br>` and `<sprite=N>`.
QString MarkupToHtml(const QString& markup, int pixelSize, const QString& baseColor);

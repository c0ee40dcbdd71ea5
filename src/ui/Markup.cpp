/*
 * Rewrites markup as HTML in one pass over the tags that a regular expression finds. The text
 * between two tags goes to HtmlWriter::Text, which escapes it and wraps it in the current colour;
 * the tags go to Open and Close, which change the writer's state or emit HTML. A tag that the
 * expression doesn't know stays in the text and is escaped with it.
 */
#include "ui/Markup.h"

#include <algorithm>

#include <QColor>
#include <QFile>
#include <QRegularExpression>

#include "ui/HtmlColor.h"

namespace {

/// Invisible, and part of no tag: after a "<" it keeps what follows from being read as one.
constexpr QChar kWordJoiner{0x2060};

// The joiners that Literal put in are dropped first. Line breaks are replaced last, since escaping
// would turn their "<br>" into visible text.
QString Escape(QStringView text) {
    return text.toString().remove(kWordJoiner).toHtmlEscaped().replace('\n', "<br>");
}

class HtmlWriter {
public:
    HtmlWriter(int pixelSize, QColor color) : m_PixelSize(pixelSize), m_Colors{color} {}

    void Text(QStringView text) {
        if (text.isEmpty()) return;
        QColor color = m_Colors.last();
        // The two alphas multiply: a colour of alpha 128 under an alpha tag of 128 gives 128 * 128
        // / 255 = 64.
        color.setAlpha(color.alpha() * m_Alpha / 255);
        m_Html += color == m_Colors.first()
                      ? Escape(text)
                      : "<font color=\"" + color.name(QColor::HexArgb) + "\">" + Escape(text) + "</font>";
    }

    void Open(const QString& tag, const QString& value) {
        if (tag == "color") {
            // An unreadable colour repeats the current one, so that its closing tag still has an
            // entry to remove.
            m_Colors.append(ParseHtmlColor(value).value_or(m_Colors.last()));
        } else if (tag == "alpha") {
            // Skips the "#": "#80" gives 128.
            m_Alpha = std::clamp(value.mid(1).toInt(nullptr, 16), 0, 255);
        } else if (tag == "size") {
            // A percentage is of the base size, not of an enclosing one: 80% of 20 gives 16. An
            // unreadable number counts as 0 and is raised to 1.
            const int size = value.endsWith('%') ? m_PixelSize * value.chopped(1).toShort() / 100 : value.toShort();
            m_SpriteSize = std::clamp(size, 1, 4 * m_PixelSize);
            m_Html += QString("<span style=\"font-size:%1px\">").arg(m_SpriteSize);
        } else if (tag == "sprite") {
            Sprite(value.toInt());
        } else {
            m_Html += '<' + tag + '>';
        }
    }

    void Close(const QString& tag) {
        // The base colour stays at the bottom, so a surplus closing tag can't empty the list that
        // Text reads.
        if (tag == "color" && m_Colors.size() > 1) m_Colors.removeLast();
        if (tag == "alpha") m_Alpha = 255;
        if (tag == "size") {
            m_SpriteSize = m_PixelSize;
            m_Html += "</span>";
        }
        if (tag == "b" || tag == "s") m_Html += "</" + tag + '>';
    }

    const QString& Html() const { return m_Html; }

private:
    void Sprite(int index) {
        const QString path = QString(":/pictures/sprites/%1.svg").arg(index);
        if (!QFile::exists(path)) return;
        m_Html += QString(R"(<img src="qrc%1" width="%2" height="%2" align="middle">)").arg(path).arg(m_SpriteSize);
    }

    int m_PixelSize;
    int m_SpriteSize = m_PixelSize;
    QList<QColor> m_Colors;
    int m_Alpha = 255;
    QString m_Html;
};

}  // namespace

QString Literal(QString text) {
    // "<b>" becomes "<", the joiner and "b>", which the tag expression in MarkupToHtml doesn't
    // match.
    return text.replace('<', QString('<') + kWordJoiner);
}

QString MarkupToHtml(const QString& markup, int pixelSize, const QString& baseColor) {
    static const QRegularExpression tags(R"re(<(/?)(color|alpha|size|sprite|br|b|s)(?:="?([#\w%]+)"?)?>)re");
    HtmlWriter writer(std::max(pixelSize, 1), QColor(baseColor));
    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(markup)) {
        writer.Text(QStringView(markup).sliced(position, tag.capturedStart() - position));
        tag.capturedLength(1) ? writer.Close(tag.captured(2)) : writer.Open(tag.captured(2), tag.captured(3));
        position = tag.capturedEnd();
    }
    writer.Text(QStringView(markup).sliced(position));
    return writer.Html();
}

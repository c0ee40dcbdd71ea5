/*
 * Base for popups about a skin. A derived class sets its own properties first and then calls
 * ShowItem, which copies what the view needs from the item and presents the overlay as its last
 * step.
 */
#pragma once

#include "core/records/Prizes.h"
#include "core/text/Translator.h"
#include "shell/overlays/Overlay.h"
#include "ui/HtmlColor.h"

/// An overlay about one skin. Its view shows the skin with an ItemShowcase.
class ItemPopup : public Overlay {
    VIEW_MODEL
    PROPERTY(QString, itemColor, m_ItemHolder)
    PROPERTY(QString, imageURL, m_ItemImage)
    PROPERTY(QString, itemName, m_ItemName)
    PROPERTY(QString, itemCondition, m_ItemCondition)

protected:
    void ShowItem(const Item& item) {
        // Without a readable colour the view gets an empty text.
        m_ItemHolder = HtmlColor(item.color).value_or(QString());
        m_ItemImage = item.spriteURL;
        m_ItemName = item.name;
        m_ItemCondition = Translator::AbbreviateCondition(item.tag);
        Present();
    }
};

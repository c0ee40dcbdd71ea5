/*
 * Turns a raffle record into the texts, colour and picture names that the views bind to.
 */
#pragma once

#include "core/records/Prizes.h"
#include "core/text/Translator.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Property.h"
#include "ui/HtmlColor.h"

/// What every screen shows of a raffle: its prize and the look of its tickets.
class RafflePrize : public Component {
    VIEW_MODEL
    PROPERTY(QString, skinName, m_SkinName)
    PROPERTY(QString, skinCond, m_SkinCond)
    PROPERTY(QString, skinSprite, m_SkinSprite)
    PROPERTY(QString, color, m_Holder)
    /// A built-in picture.
    PROPERTY(QString, ticketIcon, m_TicketIcon)
    PROPERTY(QString, kind, m_Kind)

public:
    void Setup(const Raffle& raffle) {
        m_SkinName = raffle.item.name;
        m_SkinCond = Translator::TranslateCondition(raffle.item.tag);
        m_SkinSprite = raffle.item.spriteURL;
        // A colour that HtmlColor cannot read leaves m_Holder with its previous value.
        if (const auto color = HtmlColor(raffle.item.color)) m_Holder = *color;
        // Every type but "day" and "week" counts as "month", so the icon path below has three
        // possible values; "week" gives "CaseRewards/weekRaffle".
        m_Kind = raffle.type == "day" || raffle.type == "week" ? raffle.type : "month";
        m_TicketIcon = "CaseRewards/" + *m_Kind + "Raffle";
    }
};

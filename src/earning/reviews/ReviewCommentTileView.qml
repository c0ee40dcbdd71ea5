import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Panel {
    id: root

    required property ReviewCommentTile logic

    component Fact: RichLabel { size: Theme.captionSize; color: Theme.muted }
    component VoteButton: Button {
        id: vote

        required property color tint
        required property bool chosen
        required property bool loading

        small: true
        color: chosen ? tint : Theme.raised
        textColor: chosen ? Theme.darkText : tint
        contentItem.opacity: loading ? 0 : 1

        Spinner { anchors.centerIn: vote.contentItem; visible: vote.loading; size: 36; color: vote.textColor }
    }

    objectName: "ReviewTile"
    border.color: logic.featured ? Qt.alpha(Theme.gold, 0.6) : Qt.alpha(Theme.outline, 0.6)

    RowLayout {
        spacing: 12

        WebImage { Layout.preferredWidth: 42; Layout.preferredHeight: 32; url: root.logic.flag }
        PlainLabel { Layout.fillWidth: true; text: root.logic.nick; bold: true }
        Icon { visible: root.logic.featured; name: "star"; size: 30; color: Theme.gold }
        PlainLabel { text: root.logic.timeAgo; size: 20; color: Theme.muted; bold: true }
    }
    PlainLabel { Layout.fillWidth: true; text: root.logic.tips; size: 26; wrapMode: Text.Wrap; lineHeight: 1.1 }
    Panel {
        visible: root.logic.expanded
        color: Theme.ground
        radius: 22
        padding: 20

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 12

            Fact { markup: Texts.REVIEWS_DETAILS_TASK }
            PlainLabel { Layout.fillWidth: true; text: root.logic.task; size: 24; bold: true; wrapMode: Text.Wrap }
            Fact { markup: Texts.REVIEWS_DETAILS_TIME }
            Heading { markup: root.logic.taskTime; size: 24 }
            Fact { markup: Texts.REVIEWS_DETAILS_DIFFICULTY }
            DifficultyProgressView { logic: root.logic.difficulty }
            Fact { markup: Texts.REVIEWS_DETAILS_COINS }
            Heading { markup: root.logic.taskCoins; size: 24; color: Theme.gold }
        }
    }
    RowLayout {
        spacing: 12

        Button {
            objectName: "DetailsButton"
            text: Texts.REVIEWS_DETAILS_BUTTON
            iconName: root.logic.expanded ? "up" : "down"
            kind: Button.Bare
            small: true
            horizontalPadding: 0
            onClicked: root.logic.ToggleDetails()
        }
        Item { Layout.fillWidth: true }
        VoteButton {
            objectName: "LikeButton"
            iconName: "like"
            text: root.logic.likes
            tint: Theme.success
            chosen: root.logic.myVote === 1
            loading: root.logic.likeLoading
            onClicked: root.logic.Vote(1)
        }
        VoteButton {
            objectName: "DislikeButton"
            iconName: "dislike"
            text: root.logic.dislikes
            tint: Theme.danger
            chosen: root.logic.myVote === -1
            loading: root.logic.dislikeLoading
            onClicked: root.logic.Vote(-1)
        }
    }
}

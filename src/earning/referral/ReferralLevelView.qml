import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Earning

Pressable {
    id: root

    required property ReferralLevel logic

    visible: logic.rank !== ""
    text: Texts.REFERRAL_FRIENDS_LEVEL
    horizontalPadding: Theme.smallGap
    verticalPadding: 10
    onClicked: logic.OpenReferral()

    background: Card {}
    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            spacing: 4

            Icon { Layout.alignment: Qt.AlignHCenter; name: "users"; size: 36; color: Theme.muted }
            ProgressBar {
                visible: root.logic.progressShown
                implicitWidth: 44
                implicitHeight: 8
                value: root.logic.progress
                fillColor: root.logic.rankColor
            }
        }
        RankMedal { level: root.logic; size: 60 }
    }

    Badge { anchors { top: parent.top; right: parent.right } visible: root.logic.notificationDot }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Morvint.Ui
import Morvint.Core
import Morvint.Shell
import Morvint.Earning

Item {
    id: root

    required property QuizTab logic

    ScrollColumn {
        id: page

        anchors.fill: parent
        visible: root.logic.quizOn || root.logic.quizOff
        spacing: Theme.smallGap

        Item {
            Layout.fillWidth: true
            implicitHeight: 64

            QuizPill {
                enabled: false
                iconName: "quiz"
                text: root.logic.topBar.stepText
            }
            QuizPill {
                objectName: "Lives"
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: false
                picture: root.logic.lives > 0 ? "art/heart" : "art/heart-empty"
                text: root.logic.lives
            }
            QuizPill {
                objectName: "TimerButton"
                anchors.right: parent.right
                iconName: "clock"
                text: root.logic.timerText
                onClicked: root.logic.ShowTimerHint()
            }
        }

        QuizTopBarView {
            logic: root.logic.topBar
            rewards: ["+" + root.logic.stage1Reward, "+" + root.logic.stage2Reward, "?"]
        }

        QuizQuestionCard {
            visible: root.logic.quizOn
            quiz: root.logic
            wantedHeight: root.height - 250
        }

        Panel {
            objectName: "QuizDone"
            visible: root.logic.quizOff
            padding: Theme.margin

            Hero { name: "art/trophy"; size: 260; glow: Theme.gold }
            Heading { markup: Texts.QUIZ_COMPLETED; size: Theme.titleSize; centered: true }
            Paragraph { Layout.bottomMargin: -Theme.smallGap; markup: Texts.NEXT_QUIZ_IN }
            PlainLabel { Layout.fillWidth: true; text: root.logic.timerText; size: Theme.heroSize; color: Theme.accentLight; bold: true; centered: true }
        }

        Heading { Layout.topMargin: Theme.smallGap; visible: root.logic.hasRecommendedTasks; markup: Texts.RECOMMENDED_TASKS }
        GridLayout {
            objectName: "RecommendedTasks"
            visible: root.logic.hasRecommendedTasks
            columns: 2
            columnSpacing: Theme.smallGap
            rowSpacing: Theme.smallGap

            Repeater {
                model: root.logic.recommendedTasks

                HomeTileView {
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.columnSpan: wide ? 2 : 1
                    tint: index % 2 ? "#12A58A" : "#6C5CE7"
                }
            }
        }
    }

    ListNotice {
        objectName: "QuizNotice"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.largeGap
        visible: !page.visible
        loading: !root.logic.loadingError
        failed: true
        text: Texts.CONNECTION_ERROR_DESCRIPTION
        buttonText: Texts.RETRY
        onClicked: root.logic.ReloadQuiz()
    }
}

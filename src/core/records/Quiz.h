#pragma once

#include "platform/json/Json.h"

inline constexpr int kQuizStepsPerMilestone = 10;
inline constexpr int kQuizMilestones = 3;
inline constexpr int kQuizSteps = kQuizMilestones * kQuizStepsPerMilestone;

/// Its maps are keyed by the name of a language, such as "English".
struct QuizQuestion {
    QString id;
    QString type;  // its category
    OrderedMap<QString> image;
    OrderedMap<QString> question;
    OrderedMap<QString> correct;
    OrderedMap<QStringList> incorrect;
};
BOOST_DESCRIBE_STRUCT(QuizQuestion, (), (id, type, image, question, correct, incorrect))

/// By difficulty: "easy", "medium" and "hard".
using QuizSet = OrderedMap<std::vector<QuizQuestion>>;

/*
 * Runs one wall for all providers, with an account for each. Show selects the account through
 * m_Provider, pauses the frame loop until Close, and has Load fill the task list. The account's
 * list is the real one; m_Tasks is what the view sees and has to be set again after a change.
 * Answers may arrive when another wall is up, so the callbacks keep hold of the account or list
 * they were sent for.
 */
#include "sandbox/offerwalls/SandboxOfferwall.h"

#include "platform/backend/Http.h"
#include "sandbox/offerwalls/SandboxOfferwallSdks.h"

struct SandboxOfferwall::Sdks {
    SandboxFyber fyber;
    SandboxTapJoy tapJoy;
    SandboxAyetStudios ayetStudios;
    SandboxPollfish pollfish;
    SandboxAdjoe adjoe;
};

void SandboxOfferwall::ProviderAccount::Start(const QString& appKey, const QString& user) {
    // Another user starts with a fresh list, while a restart for the same user keeps the progress.
    if (user != userId) tasks.clear();
    key = appKey;
    userId = user;
}

SandboxOfferwall::SandboxOfferwall() : m_Sdks(std::make_unique<Sdks>()) {
    SetActive(false);
}

// Defined here because the unique_ptr needs the complete Sdks to delete it, and the header only
// declares that type.
SandboxOfferwall::~SandboxOfferwall() = default;

void SandboxOfferwall::Show(const QString& provider, const QString& placement, Action closed) {
    if (Account(provider).userId.isEmpty()) return;
    // A wall that is still up is closed first, so its own `closed` runs before m_Closed is
    // overwritten.
    Close();
    m_Provider = provider;
    m_Placement = placement;
    m_Closed = std::move(closed);
    m_AsksTerms = Current().needsTerms;
    m_AsksPermission = Current().needsPermission;
    Load();
    SetActive(true);
    FrameLoop::Get().SetPaused(true);
}

void SandboxOfferwall::Load() {
    m_Tasks.Set(Current().tasks);
    m_Failed = false;
    // A list that is already there is reused with its progress; only an empty one is requested.
    m_Loading = Current().tasks.empty();
    if (!m_Loading) return FetchIcons();

    const auto loaded = [this, provider = *m_Provider](const HttpResponse& response) {
        auto& tasks = Account(provider).tasks;
        tasks = Field<std::vector<SandboxTask>>(response.Object().value_or(json::object()), provider.toStdString());
        for (SandboxTask& task : tasks) task.icon = ServerUrl(task.icon);
        // The tasks are kept for their own provider either way, but the view is left alone if it
        // shows another one by now.
        if (provider != *m_Provider) return;
        m_Tasks.Set(tasks);
        m_Loading = false;
        m_Failed = !response.Succeeded();
        FetchIcons();
    };
    Http::Get().Send({.url = ServerUrl("/sandbox/files/tasks/tasks.json")}, {this, loaded});
}

/// Not through `Web`, which stands still behind a wall.
void SandboxOfferwall::FetchIcons() {
    for (const SandboxTask& wanting : Current().tasks) {
        // The reference stays valid because a std::map does not move its accounts when others are
        // added. Tasks are matched by icon and not by position, as the list may have been replaced
        // in the meantime.
        const auto arrived = [this, &tasks = Current().tasks, icon = wanting.icon](const HttpResponse& response) {
            if (!response.Succeeded()) return;
            for (SandboxTask& task : tasks) {
                if (task.icon == icon) task.picture = "data:image/png;base64," + response.body.toBase64();
            }
            m_Tasks.Set(Current().tasks);
        };
        if (wanting.picture.isEmpty()) Http::Get().Send({.url = wanting.icon}, {this, arrived});
    }
}

void SandboxOfferwall::TaskButton(int index) {
    const SandboxTask* shown = m_Tasks.At(index);
    // Presses are ignored while a report is under way or once the task is finished, so neither
    // step is reported twice.
    if (!IsActive() || !shown || shown->finished || shown->sending) return;
    SandboxTask& task = Current().tasks[index];

    json::object report = JsonObject({{"uid", Current().userId}, {"offer", task.title}, {"coins", task.coins}});
    // The first press reports a start under "offerStarts" and names the provider; the next one
    // reports the payout with the provider itself as the sender.
    if (task.started) {
        report["payoutUSD"] = ToJson(task.payoutUSD);
    } else {
        report["provider"] = ToJson(*m_Provider);
        report["icon"] = ToJson(task.icon);
        report["url"] = ToJson(ServerUrl("/sandbox/files/tasks/report.html?offer=" + UrlEncoded(task.title)));
    }
    const auto answered = [this, &tasks = Current().tasks, index](bool delivered) {
        // The list may have been cleared for another user since the report was sent.
        if (size_t(index) >= tasks.size()) return;
        SandboxTask& sent = tasks[index];
        sent.sending = false;
        // The first delivery marks the task as started, the second as finished. Without delivery
        // it stays where it was, and the button can be pressed again.
        if (delivered) (sent.started ? sent.finished : sent.started) = true;
        m_Failed = !delivered;
        m_Tasks.Set(Current().tasks);
    };
    SendSandboxPostback(task.started ? *m_Provider : "offerStarts", std::move(report), {this, answered});
    task.sending = true;
    m_Tasks.Set(Current().tasks);
}

void SandboxOfferwall::AnswerTerms(bool accept) {
    if (!accept) return Close();
    m_AsksTerms = Current().needsTerms = false;
}

void SandboxOfferwall::AnswerPermission(bool grant) {
    // A refusal only hides the question: the wall stays open, and the next Show asks again.
    // Refused terms close the wall instead.
    Current().needsPermission = !grant;
    m_AsksPermission = false;
}

void SandboxOfferwall::Close() {
    if (!IsActive()) return;
    SetActive(false);
    FrameLoop::Get().SetPaused(false);
    // Emptied before it is called, so a wall opened from within the callback keeps its own.
    std::exchange(m_Closed, {})();
}

bool SandboxOfferwall::OnBackKey() {
    Close();
    return true;
}

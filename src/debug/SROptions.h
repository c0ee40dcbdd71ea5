/*
 * Declares the contents of the debug page through Qt's meta-object, so a new public slot or
 * property appears there without being registered anywhere else. Rows follow the order of
 * declaration, with the slots before the properties. The invite and offerwall slots only pass a
 * fixed string on to one of the two private helpers.
 */
#pragma once

#include <QObject>

/// The debug panel's page. The panel finds its values and actions by their names; each action calls a feature's
/// ordinary entry point. A Q_CLASSINFO that names one starts a section there.
class SROptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(float DownloadedKbytes READ DownloadedKbytes)
    Q_PROPERTY(QString SubscribedPaths READ SubscribedPaths)
    Q_PROPERTY(QString FetchedPaths READ FetchedPaths)

    Q_CLASSINFO("Copy_User_Data", "User and device")
    Q_CLASSINFO("Open_Reviews_Center", "Screens")
    Q_CLASSINFO("Facebook", "Invites")
    Q_CLASSINFO("IronSource", "Offerwalls")
    Q_CLASSINFO("Show_Interstitial", "Ads and reporting")
    Q_CLASSINFO("Prompt_Permission", "Notifications")
    Q_CLASSINFO("DownloadedKbytes", "Database")

public:
    // These are read when the page opens and have no change signal, so an open page keeps the
    // values it started with.
    static float DownloadedKbytes();
    static QString SubscribedPaths();
    static QString FetchedPaths();

public Q_SLOTS:
    // Slots here must take no arguments, because the panel invokes them by name alone. A heading
    // stands at the slot that its Q_CLASSINFO names and holds until the next one:
    // Test_Android_Haptic falls under "User and device" only because it follows Copy_User_Data.
    // Renaming a slot without its class info loses the heading.
    void Copy_User_Data();
    void Test_Android_Haptic();
    void Check_VPN();
    void Log_Out();

    // The slots from here to Reload_Quiz are defined in SROptionsScreens.cpp, together with
    // OpenOfferWall.
    void Open_Reviews_Center();
    void Open_Survey_Sparrow();
    void Open_In_House_Survey();
    void Open_Close_Page();
    void Show_Intro_Tutorial();
    void Show_Playtime_Tutorial();
    void Show_Referral_Tutorial();
    void Show_Bug_Report_Sheet();
    void Show_Review_Dialog();
    void Show_Test_Raffle_Winner_Popup();
    void PromoCodes();
    void DiscordCode();
    void Reload_Quiz();

    // The slot's name is what the row shows, and the string is what the SDK gets. The two may
    // differ, as in InstagramDirect, which sends "instagram".
    void Facebook() { SendInvite("facebook"); }
    void FacebookMessenger() { SendInvite("facebookmessenger"); }
    void FacebookStories() { SendInvite("facebookstories"); }
    void InstagramDirect() { SendInvite("instagram"); }
    void InstagramStories() { SendInvite("instagramstories"); }
    void Viber() { SendInvite("viber"); }
    void WhatsApp() { SendInvite("whatsapp"); }
    void Sms() { SendInvite("sms"); }
    void Email() { SendInvite("email"); }
    void NativeShare() { SendInvite("nativeshare"); }

    void IronSource() { OpenOfferWall("IronSource"); }
    void Fyber() { OpenOfferWall("Fyber"); }
    void TapJoy() { OpenOfferWall("TapJoy"); }
    void OfferToro() { OpenOfferWall("OfferToro"); }
    // The provider's string has a hyphen, which a slot's name cannot have.
    void AyetStudios() { OpenOfferWall("ayeT-Studios"); }
    void AdGem() { OpenOfferWall("AdGem"); }
    void Pollfish() { OpenOfferWall("Pollfish"); }
    void Adjoe() { OpenOfferWall("Adjoe"); }
    void Desktop() { OpenOfferWall("Desktop"); }
    void CheckTOSAndPermissionStatus();

    void Show_Interstitial();
    void Show_Rewarded();
    void Send_Test_Exception();
    void Send_Test_Events();

    void Prompt_Permission();
    void Send_Local_Notification();
    void Send_Local_Notification_With_Promocode();
    void Send_Local_Notification_With_KnifeCase();
    void Send_Local_Notification_With_Market();
    void Cancel_Local_Notification();
    void Clear_Displayed_Notifications();

private:
    // Kept out of the slots section, since the panel would otherwise list the helpers as actions
    // of their own.
    void SendInvite(const QString& channel);
    static void OpenOfferWall(const QString& provider);
};

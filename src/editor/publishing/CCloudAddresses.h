#pragma once

#include <QUrl>

// The account and cloud pages the cloud account dialog works with, and the tests that decide
// what a page address is. Addresses are compared by scheme, host and port, then by path (or the
// cloud's "r=project/vxa" route), never by searching the address text.
class CCloudAddresses
{
public:
    // From the "account" and "cloud" services; an unconfigured service gives empty pages.
    static CCloudAddresses fromServices();
    CCloudAddresses(const QUrl& account, const QUrl& cloud);
    CCloudAddresses() = default;

    QUrl profilePage() const { return m_profile; }
    QUrl loginPage() const { return m_login; }
    QUrl cloudPage() const { return m_cloud; }

    bool isProfilePage(const QUrl& url) const;
    bool isLoginPage(const QUrl& url) const;
    // The cloud pages that take the project: its index, the project routes below it.
    bool isProjectPage(const QUrl& url) const;
    // A built app the desktop may download: https anywhere, or on the cloud's own origin.
    bool isAppLink(const QUrl& url) const;

    // Host and path only: queries and fragments carry tokens.
    static QString forLog(const QUrl& url);

private:
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    QUrl m_profile;
    QUrl m_login;
    QUrl m_cloud;
};

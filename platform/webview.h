#pragma once
// The web browser control of the browser panel and the viewer objects: it
// shows a web page or a local file, moves through its history, reports the
// loaded document and the status text, styles the document's body and
// prints it. The web engine starts only when the control first shows a
// document (platform/webengine.h), so a control that is made but never
// used costs nothing.
//
// A missing local file is no web error page: the control shows its empty
// state and the caller is told. Pages reach local files only within the
// folders of the local documents the caller gave the control; pages from the
// network reach none, and no page's script reads a local file.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace platform {

class WebEngineView;
struct WebRequest;

// The window class the presentation's context-menu lock knows browser
// controls by.
inline constexpr char BrowserWindowClass[] = "Internet Explorer_Server";

class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // A web address, or a local file by its full path (either separator;
    // letter case resolved on disk). False, with the empty state shown,
    // when the local file does not exist or the address is none.
    bool navigate(const QString& address);
    void goBack();
    void goForward();
    void stop();
    void refresh();
    // To the home or the search page; empty pages (the default) move nowhere.
    void goHome();
    void goSearch();
    void setHomePage(const QString& address) { homePage_ = address; }
    void setSearchPage(const QString& address) { searchPage_ = address; }

    // The body of the loaded document, once documentLoaded has come: its
    // border style ("none", "double"), its zoom factor and whether it
    // scrolls. Without a document they do nothing.
    void setBodyBorderStyle(const QString& style);
    void setBodyZoom(double factor);
    void setBodyScroll(bool scrolls);

    // Prints the document on the current printer (platform/printer.h);
    // false when it failed or there is no document.
    bool print();

signals:
    // A document finished loading; address is its local path for a local
    // file, else its web address.
    void documentLoaded(const QString& address);
    void statusTextChanged(const QString& text);

private:
    WebEngineView* engine();
    bool mayLoad(const WebRequest& request) const;
    bool showsDocument() const;
    void showEmptyState();
    void setBodyStyle(const QString& property, const QString& value);

    WebEngineView* engine_ = nullptr;
    // The folders of the local documents the caller gave, each with "/".
    QStringList localFolders_;
    QString homePage_;
    QString searchPage_;
};

}  // namespace platform

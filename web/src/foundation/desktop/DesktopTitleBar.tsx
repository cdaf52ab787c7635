import "./titleBar.css";
import { useEffect, useRef, useState, useSyncExternalStore, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { siteName } from "../../brands/brand";
import { Tooltip } from "../ui/Tooltip";
import { AboutDialog } from "./AboutDialog";
import { keepPageFocus, TitleBarMenuBar } from "./TitleBarMenuBar";
import { titleBarMenus, type TitleBarMenu } from "./titleBarMenu";
import { getAvailableUpdate, requestUpdateCheck, subscribeAvailableUpdate } from "./updateStore";
import { watchMaximized } from "./windowControls";
import { WindowControls } from "./WindowControls";

const openCommandPaletteEvent = "qv:open-command-palette";

/** The document's title, or the site name when it is empty; follows every change of the head. */
function subscribeDocumentHead(onChange: () => void): () => void {
  const observer = new MutationObserver(onChange);
  observer.observe(document.head, { childList: true, subtree: true, characterData: true });
  return () => observer.disconnect();
}

function readDocumentTitle(): string {
  return document.title;
}

function useDocumentTitle(): string {
  const title = useSyncExternalStore(subscribeDocumentHead, readDocumentTitle, readDocumentTitle);
  return title === "" ? siteName : title;
}

function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let stop: (() => void) | null = null;
    let unmounted = false;
    watchMaximized(setMaximized)
      .then((stopWatching) => {
        if (unmounted) stopWatching();
        else stop = stopWatching;
      })
      .catch(() => {});
    return () => {
      unmounted = true;
      stop?.();
    };
  }, []);
  return maximized;
}

export type DesktopTitleBarProps = {
  /** The application menus of a signed-in user; null when nobody is signed in. */
  appMenus: TitleBarMenu[] | null;
  /** The display tools shown beside the window controls while signed in. */
  tools?: ReactNode;
};

/** The title bar the client draws in the frameless desktop window: menus, drag area, update and window controls. */
export function DesktopTitleBar({ appMenus, tools }: DesktopTitleBarProps) {
  const { t } = useTranslation();
  const [openMenu, setOpenMenu] = useState<string | null>(null);
  const [openSubmenu, setOpenSubmenu] = useState<string | null>(null);
  const [aboutOpen, setAboutOpen] = useState(false);
  const maximized = useMaximized();
  const title = useDocumentTitle();
  const update = useSyncExternalStore(subscribeAvailableUpdate, getAvailableUpdate, getAvailableUpdate);
  const barRef = useRef<HTMLDivElement>(null);
  const signedIn = appMenus !== null;

  const closeMenus = () => {
    setOpenSubmenu(null);
    setOpenMenu(null);
  };

  useEffect(() => {
    if (openMenu === null) return;
    const close = () => {
      setOpenSubmenu(null);
      setOpenMenu(null);
    };
    const onPress = (event: MouseEvent) => {
      if (!barRef.current?.contains(event.target as Node)) close();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") close();
    };
    document.addEventListener("mousedown", onPress);
    document.addEventListener("keydown", onKey);
    window.addEventListener("blur", close);
    return () => {
      document.removeEventListener("mousedown", onPress);
      document.removeEventListener("keydown", onKey);
      window.removeEventListener("blur", close);
    };
  }, [openMenu]);

  const menus = titleBarMenus(appMenus ?? [], () => setAboutOpen(true));

  return (
    <>
      <div className="qv-titlebar" role="presentation" ref={barRef}>
        <img
          className="qv-titlebar-icon"
          src="/favicon.svg"
          width={16}
          height={16}
          alt=""
          draggable={false}
        />
        <TitleBarMenuBar
          menus={menus}
          openMenu={openMenu}
          openSubmenu={openSubmenu}
          onOpenMenu={setOpenMenu}
          onOpenSubmenu={setOpenSubmenu}
        />
        <div className="qv-titlebar-drag" data-kestrane-drag-region="">
          {signedIn ? (
            <button
              type="button"
              className="qv-titlebar-search"
              aria-label={t("nav.search", { defaultValue: "Search" })}
              aria-keyshortcuts="Control+K"
              onMouseDown={keepPageFocus}
              onClick={() => {
                closeMenus();
                window.dispatchEvent(new Event(openCommandPaletteEvent));
              }}
            >
              <i className="fa-solid fa-magnifying-glass" aria-hidden="true" />
              <span className="qv-titlebar-search-text">
                {t("nav.search_placeholder", { defaultValue: "Search…" })}
              </span>
              <kbd className="qv-titlebar-search-key">Ctrl K</kbd>
            </button>
          ) : (
            <span className="qv-titlebar-title">{title}</span>
          )}
        </div>
        {update !== null && (
          <Tooltip
            placement="bottom"
            label={t("label.desktop_update_ready", {
              defaultValue: "Kestrane {{version}} is available.",
              version: update,
            })}
          >
            <button
              type="button"
              className="qv-titlebar__update"
              onMouseDown={keepPageFocus}
              onClick={() => requestUpdateCheck()}
            >
              {t("label.desktop_update_button", { defaultValue: "Update" })}
            </button>
          </Tooltip>
        )}
        {signedIn && tools}
        <WindowControls maximized={maximized} />
      </div>
      {aboutOpen && <AboutDialog onClose={() => setAboutOpen(false)} />}
    </>
  );
}

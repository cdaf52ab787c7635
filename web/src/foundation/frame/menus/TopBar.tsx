import "./menus.css";
import { Link } from "@tanstack/react-router";
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import { siteName } from "../../../brands/brand";
import { useDataRefresh } from "../../desktop/dataRefresh";
import { isDesktopShell, isTitleBarMode } from "../../desktop/shellDetection";
import { useRefreshKeys } from "../../desktop/useRefreshKeys";
import { useTaxTerm } from "../../format/taxTerm";
import type { MenuSection } from "../../navigation/menuTypes";
import { translateNavLabel } from "../../navigation/navLabels";
import { useMenus } from "../../navigation/menuRegistry";
import { CompanySwitcher } from "../company/CompanySwitcher";
import { PendingInvitationsMenu } from "../company/PendingInvitationsMenu";
import { adminPermission, isMenuSectionVisible, type SettingsAccess } from "../../navigation/visibility";
import { useCompanyNavSettings } from "../useCompanyNavSettings";
import { useModules } from "../useModules";
import { usePermissions } from "../usePermissions";
import { openCommandPalette } from "../palette/paletteEvents";
import { DropdownMenuPanel } from "./DropdownMenuPanel";
import { LanguagePicker } from "./LanguagePicker";
import { MegaMenuPanel } from "./MegaMenuPanel";
import { MobileNavDrawer } from "./MobileNavDrawer";
import { panelLeft } from "./panelPlacement";
import { SettingsPanel } from "./SettingsPanel";
import { moveMenuFocus } from "../../ui/focusMoves";
import { UserMenu } from "./UserMenu";

function isApplePlatform(): boolean {
  return /Mac|iPhone|iPad/.test(`${navigator.platform} ${navigator.userAgent}`);
}

/** The bar above every signed-in page: menus, search, tools and the user menu. */
export function TopBar() {
  const { t } = useTranslation();
  const { isEnabled } = useModules();
  const { isSettingOn } = useCompanyNavSettings();
  const { term, regime } = useTaxTerm();
  const { can, inDemo } = usePermissions();
  const titleBar = isTitleBarMode();
  const { refresh, refreshing } = useDataRefresh();
  const searchText = t("nav.search_placeholder", { defaultValue: "Search…" });
  const searchShortcut = isApplePlatform() ? "⌘ K" : "Ctrl K";
  useRefreshKeys();
  const sections = useMenus().top.filter((section) => isMenuSectionVisible(section, isEnabled, isSettingOn));
  const access: SettingsAccess = { isAdmin: can(adminPermission), inDemo, isModuleEnabled: isEnabled };

  const [openKey, setOpenKey] = useState<string | null>(null);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [panelStyle, setPanelStyle] = useState<CSSProperties>({});
  const barRef = useRef<HTMLElement>(null);
  const buttonRefs = useRef(new Map<string, HTMLButtonElement>());
  const panelRef = useRef<HTMLDivElement>(null);
  const settingsButtonRef = useRef<HTMLButtonElement>(null);
  // Where the focus goes once a panel opened from the keyboard is drawn.
  const focusOnOpen = useRef<"Home" | "End" | null>(null);

  useLayoutEffect(() => {
    if (openKey === null) return;
    const button = buttonRefs.current.get(openKey);
    const panel = panelRef.current;
    if (!button || !panel) return;
    const box = button.getBoundingClientRect();
    setPanelStyle({
      position: "fixed",
      top: Math.round(box.bottom + 2),
      left: panelLeft(box.left, window.innerWidth, panel.offsetWidth),
    });
  }, [openKey]);

  useEffect(() => {
    if (openKey === null) return;
    const onPress = (event: MouseEvent) => {
      if (barRef.current && !barRef.current.contains(event.target as Node)) setOpenKey(null);
    };
    // Only keys pressed inside the panel move in it: the key that opened it is still on its way.
    const onKey = (event: KeyboardEvent) => {
      const panel = panelRef.current;
      if (event.key === "Escape") {
        event.preventDefault();
        setOpenKey(null);
        buttonRefs.current.get(openKey)?.focus();
      } else if (
        panel &&
        event.target instanceof Node &&
        panel.contains(event.target) &&
        moveMenuFocus(panel, event.key)
      ) {
        event.preventDefault();
      }
    };
    if (focusOnOpen.current !== null && panelRef.current) {
      moveMenuFocus(panelRef.current, focusOnOpen.current);
      focusOnOpen.current = null;
    }
    document.addEventListener("mousedown", onPress);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("mousedown", onPress);
      document.removeEventListener("keydown", onKey);
    };
  }, [openKey]);

  /** The arrow keys on a section's button: down or up opens it at its first or last entry, left and right move along the bar. */
  const sectionKeys = (key: string, index: number) => {
    if (key === "ArrowDown" || key === "ArrowUp") {
      const edge = key === "ArrowDown" ? "Home" : "End";
      const sectionKey = sections[index]?.key ?? null;
      if (sectionKey !== null && sectionKey === openKey && panelRef.current) {
        moveMenuFocus(panelRef.current, edge);
      } else {
        focusOnOpen.current = edge;
        setOpenKey(sectionKey);
      }
      return true;
    }
    if (key === "ArrowRight" || key === "ArrowLeft") {
      const next = (index + (key === "ArrowRight" ? 1 : -1) + sections.length) % sections.length;
      const target = sections[next];
      if (target) {
        if (openKey !== null) setOpenKey(target.key);
        buttonRefs.current.get(target.key)?.focus();
      }
      return true;
    }
    return false;
  };

  const closeAll = () => {
    setOpenKey(null);
    setDrawerOpen(false);
  };
  const openSection: MenuSection | undefined = sections.find((section) => section.key === openKey);

  return (
    <header className="app-topbar" ref={barRef}>
      <div className="app-topbar__start">
        <button
          type="button"
          className="app-topbar-btn app-topbar-burger"
          aria-label={t("nav.menu", { defaultValue: "Menu" })}
          aria-expanded={drawerOpen}
          onClick={() => setDrawerOpen(!drawerOpen)}
        >
          <i className={`fa-solid ${drawerOpen ? "fa-xmark" : "fa-bars"}`} aria-hidden="true" />
        </button>
        {!isDesktopShell() && (
          <Link to="/" className="app-topbar-logo">
            <img src="/images/logo.svg" alt={siteName} />
          </Link>
        )}
        <Link
          to="/dashboard"
          className="app-topbar-btn app-topbar-home"
          title={t("nav.dashboard", { defaultValue: "Dashboard" })}
        >
          <i className="fa-solid fa-house" aria-hidden="true" />
        </Link>
        <nav className="app-topbar-sections">
          {sections.map((section, index) => (
            <button
              type="button"
              key={section.key}
              ref={(element) => {
                if (element) buttonRefs.current.set(section.key, element);
                else buttonRefs.current.delete(section.key);
              }}
              className={["app-nav-link", "app-topbar-section", openKey === section.key && "is-open"]
                .filter(Boolean)
                .join(" ")}
              aria-expanded={openKey === section.key}
              aria-haspopup="true"
              onClick={() => setOpenKey(openKey === section.key ? null : section.key)}
              onKeyDown={(event) => {
                if (sectionKeys(event.key, index)) event.preventDefault();
              }}
            >
              {section.icon && <i className={`fa-solid ${section.icon}`} aria-hidden="true" />}
              <span>{translateNavLabel(section.label)}</span>
              <i className="fa-solid fa-caret-down" aria-hidden="true" />
            </button>
          ))}
        </nav>
        {openSection?.type === "mega" && (
          <MegaMenuPanel
            ref={panelRef}
            section={openSection}
            regime={regime}
            term={term}
            isModuleEnabled={isEnabled}
            onNavigate={closeAll}
            style={panelStyle}
          />
        )}
        {openSection?.type === "dropdown" && (
          <DropdownMenuPanel
            ref={panelRef}
            section={openSection}
            term={term}
            onNavigate={closeAll}
            style={panelStyle}
          />
        )}
      </div>
      <div className="app-topbar__end">
        {!titleBar && (
          <button
            type="button"
            className="app-topbar-btn app-topbar-search"
            // The name holds the words shown, so that a spoken command finds the button; it
            // stays when the narrow bar shows the icon alone. The space between the two
            // texts keeps them two words for whoever reads the button's text.
            aria-label={`${searchText} ${searchShortcut}`}
            aria-keyshortcuts={isApplePlatform() ? "Meta+K" : "Control+K"}
            onClick={openCommandPalette}
          >
            <i className="fa-solid fa-magnifying-glass" aria-hidden="true" />
            <span>{searchText}</span> <kbd>{searchShortcut}</kbd>
          </button>
        )}
        {isDesktopShell() && !titleBar && (
          <button
            type="button"
            className="app-topbar-btn app-topbar-icon app-topbar-refresh"
            aria-label={t("nav.refresh", { defaultValue: "Refresh (F5)" })}
            title={t("nav.refresh", { defaultValue: "Refresh (F5)" })}
            onClick={() => void refresh()}
          >
            <i className={`fa-solid fa-arrows-rotate${refreshing ? " fa-spin" : ""}`} aria-hidden="true" />
          </button>
        )}
        <CompanySwitcher />
        <PendingInvitationsMenu />
        {!titleBar && (
          <>
            <LanguagePicker />
            <Link
              to="/calendar"
              className="app-topbar-btn app-topbar-icon"
              title={t("nav.calendar", { defaultValue: "Calendar" })}
            >
              <i className="fa-solid fa-calendar" aria-hidden="true" />
            </Link>
            <Link
              to="/mailbox"
              className="app-topbar-btn app-topbar-icon"
              title={t("nav.mailbox", { defaultValue: "Mailbox" })}
            >
              <i className="fa-solid fa-envelope" aria-hidden="true" />
            </Link>
            <Link
              to="/notifications"
              className="app-topbar-btn app-topbar-icon"
              title={t("nav.notifications", { defaultValue: "Notifications" })}
            >
              <i className="fa-solid fa-bell" aria-hidden="true" />
            </Link>
            <button
              ref={settingsButtonRef}
              type="button"
              className="app-topbar-btn app-topbar-icon"
              aria-label={t("nav.settings", { defaultValue: "Settings" })}
              title={t("nav.settings", { defaultValue: "Settings" })}
              aria-expanded={settingsOpen}
              onClick={() => setSettingsOpen(!settingsOpen)}
            >
              <i className="fa-solid fa-cog" aria-hidden="true" />
            </button>
          </>
        )}
        <UserMenu access={access} term={term} />
      </div>
      {settingsOpen && (
        <SettingsPanel
          access={access}
          term={term}
          onClose={() => setSettingsOpen(false)}
          onEscape={() => {
            setSettingsOpen(false);
            settingsButtonRef.current?.focus();
          }}
        />
      )}
      {drawerOpen && (
        <MobileNavDrawer
          sections={sections}
          regime={regime}
          term={term}
          isModuleEnabled={isEnabled}
          onClose={() => setDrawerOpen(false)}
        />
      )}
    </header>
  );
}

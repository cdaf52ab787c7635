import { Link, useNavigate } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { isTitleBarMode } from "../../desktop/shellDetection";
import { readTokenUsername } from "../../session/jwt";
import { openCompany } from "../../session/companySwitching";
import { CompanyBrandBadge } from "../company/CompanySwitcher";
import { logout } from "../../session/logout";
import { getToken } from "../../session/tokenStorage";
import { resetUserSettings } from "../../preferences/userSettings";
import { useMenus } from "../../navigation/menuRegistry";
import type { SettingsAccess } from "../../navigation/visibility";
import { useToast } from "../../ui/ToastProvider";
import { promptInstall, useInstallPrompt } from "../installPrompt";
import { useMountedUser } from "../useMountedUser";
import { DisplaySection } from "./DisplaySection";
import { MenuPanelItem } from "./MenuPanelItem";
import { visibleSettingsGroups } from "./settingsGroups";
import { companyInitials, fallbackUserName } from "./userMenuNames";

type View = "main" | "company" | "switch" | "display";

export type UserMenuProps = {
  access: SettingsAccess;
  term: string;
};

/** The avatar menu: profile, company, security, display, install and sign-out. */
export function UserMenu({ access, term }: UserMenuProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const toast = useToast();
  const install = useInstallPrompt();
  const { user } = useMountedUser();
  const [open, setOpen] = useState(false);
  const [view, setView] = useState<View>("main");

  const fallback = fallbackUserName(readTokenUsername(getToken()));
  const fullName = [user?.firstName, user?.lastName].filter(Boolean).join(" ");
  const shownName = fullName || fallback;
  const companies = user?.companies ?? [];
  const activeCompany = companies.find((company) => company.isActive);
  const companyItems = visibleSettingsGroups(useMenus().settings, access).flatMap((group) =>
    group.heading === "Company" || group.heading === "Security"
      ? group.items.filter(
          (item) => item.to !== "/settings/company-information" && item.to !== "/settings/company-users",
        )
      : [],
  );

  const close = () => {
    setOpen(false);
    setView("main");
  };

  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") close();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [open]);

  const signOut = async () => {
    close();
    resetUserSettings();
    try {
      await logout();
    } finally {
      void navigate({ to: "/auth/login" });
    }
  };

  const installApp = () => {
    close();
    if (install === "prompt") void promptInstall();
    else if (install === "ios") {
      toast.info(
        t("install_app.ios_hint", { defaultValue: 'To install: tap Share, then "Add to Home Screen".' }),
        { duration: 10_000 },
      );
    }
  };

  const back = (label: string) => (
    <button type="button" className="app-user-back" onClick={() => setView("main")}>
      <i className="fa-solid fa-chevron-left" aria-hidden="true" /> {label}
    </button>
  );

  return (
    <div className="app-user-dropdown">
      <button
        type="button"
        className="app-topbar-btn app-user-trigger"
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => (open ? close() : setOpen(true))}
      >
        <span className="app-user-avatar" aria-hidden="true">
          {companyInitials(fullName || fallback)}
        </span>
        <span className="app-user-name">{user?.firstName || fallback}</span>
        <i className="fa-solid fa-caret-down" aria-hidden="true" />
      </button>
      {open && (
        <>
          <div className="app-panel-catcher app-user-overlay" onClick={close} />
          <div className="app-panel app-user-panel" role="menu">
            {view === "main" && (
              <>
                <div className="app-user-head">
                  <span className="app-user-avatar app-user-avatar--lg" aria-hidden="true">
                    {companyInitials(fullName || fallback)}
                  </span>
                  <div>
                    <div className="app-user-fullname" title={shownName}>
                      {shownName}
                    </div>
                    {user?.email && <div className="app-user-email">{user.email}</div>}
                    <Link to="/profile" onClick={close}>
                      {t("user_menu.profile_preferences", { defaultValue: "Profile & preferences" })}
                    </Link>
                  </div>
                </div>
                <div className="app-user-company">
                  <span className="app-user-label">
                    {t("user_menu.company", { defaultValue: "Company" })}
                  </span>
                  <span className="app-user-company-name" title={activeCompany?.name}>
                    {activeCompany?.name ?? "—"}
                  </span>
                </div>
                {companies.length > 1 && (
                  <button type="button" className="app-user-item" onClick={() => setView("switch")}>
                    {t("header.switch_company", { defaultValue: "Switch company" })}
                  </button>
                )}
                <Link className="app-user-item" to="/settings/company-information" onClick={close}>
                  {t("nav.company_info", { defaultValue: "Company Info" })}
                </Link>
                {access.isAdmin && (
                  <Link className="app-user-item" to="/settings/company-users" onClick={close}>
                    {t("nav.users", { defaultValue: "Users" })}
                  </Link>
                )}
                {companyItems.length > 0 && (
                  <button type="button" className="app-user-item" onClick={() => setView("company")}>
                    {t("user_menu.more_company", { defaultValue: "More company settings" })}
                  </button>
                )}
                <hr />
                <Link className="app-user-item" to="/security/login-history" onClick={close}>
                  {t("user_menu.security_center", { defaultValue: "Security Center" })}
                </Link>
                {!isTitleBarMode() && (
                  <button type="button" className="app-user-item" onClick={() => setView("display")}>
                    {t("user_menu.display", { defaultValue: "Display" })}
                  </button>
                )}
                {install !== null && (
                  <button type="button" className="app-user-item" onClick={installApp}>
                    {t("user_menu.install_app", { defaultValue: "Install app" })}
                  </button>
                )}
                <hr />
                <button type="button" className="app-user-item" onClick={() => void signOut()}>
                  {t("user_menu.logout", { defaultValue: "Logout" })}
                </button>
              </>
            )}
            {view === "company" && (
              <>
                {back(t("user_menu.company", { defaultValue: "Company" }))}
                <ul className="app-menu-list">
                  {companyItems.map((item) => (
                    <MenuPanelItem key={item.label} item={item} term={term} onNavigate={close} />
                  ))}
                </ul>
              </>
            )}
            {view === "switch" && (
              <>
                {back(t("header.switch_company", { defaultValue: "Switch company" }))}
                {companies.map((company) => (
                  <button
                    type="button"
                    className="app-user-item app-user-company-option"
                    key={company.id}
                    onClick={() => {
                      close();
                      void openCompany(company, () =>
                        toast.error(
                          t("header.switch_failed", {
                            defaultValue: "That company could not be opened. Please try again.",
                          }),
                        ),
                      );
                    }}
                  >
                    <span
                      className={["app-user-avatar", "sm", company.viaPractice && "practice"]
                        .filter(Boolean)
                        .join(" ")}
                    >
                      {companyInitials(company.name)}
                    </span>
                    <span>{company.name || String(company.id)}</span>
                    <CompanyBrandBadge company={company} />
                    {company.isActive && <i className="fa-solid fa-check" aria-hidden="true" />}
                  </button>
                ))}
              </>
            )}
            {view === "display" && (
              <>
                {back(t("user_menu.display", { defaultValue: "Display" }))}
                <DisplaySection />
              </>
            )}
          </div>
        </>
      )}
    </div>
  );
}

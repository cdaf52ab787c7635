import { Link } from "@tanstack/react-router";
import type { MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import { useDataRefresh } from "../../desktop/dataRefresh";
import { Tooltip } from "../../ui/Tooltip";
import { nextDensity, useDensity, usePrivacyMode, useTheme, type Density } from "../displayModes";
import { LanguagePicker } from "../menus/LanguagePicker";

// The tools keep the page's focus: a press on them must not blur the field being edited.
const keepFocus = (event: MouseEvent) => event.preventDefault();

/** The display tools of the desktop title bar: shortcuts, privacy, theme, field size, refresh, language. */
export function DisplayToolbar() {
  const { t } = useTranslation();
  const { privacy, toggle: togglePrivacy } = usePrivacyMode();
  const { theme, toggle: toggleTheme } = useTheme();
  const { density, setDensity } = useDensity();
  const { refresh, refreshing } = useDataRefresh();
  const densityName = (value: Density) =>
    t(`density.${value}`, { defaultValue: value.charAt(0).toUpperCase() + value.slice(1) });
  const next = nextDensity(density);

  return (
    <div className="qv-titlebar-tools">
      <Tooltip label={t("nav.calendar", { defaultValue: "Calendar" })}>
        <Link to="/calendar" className="qv-titlebar-tool" draggable={false} onMouseDown={keepFocus}>
          <i className="fa-solid fa-calendar" aria-hidden="true" />
        </Link>
      </Tooltip>
      <Tooltip label={t("nav.mailbox", { defaultValue: "Mailbox" })}>
        <Link to="/mailbox" className="qv-titlebar-tool" draggable={false} onMouseDown={keepFocus}>
          <i className="fa-solid fa-envelope" aria-hidden="true" />
        </Link>
      </Tooltip>
      <Tooltip label={t("nav.notifications", { defaultValue: "Notifications" })}>
        <Link to="/notifications" className="qv-titlebar-tool" draggable={false} onMouseDown={keepFocus}>
          <i className="fa-solid fa-bell" aria-hidden="true" />
        </Link>
      </Tooltip>
      <span className="qv-titlebar-divider" />
      <Tooltip
        label={
          privacy === "on"
            ? t("label.desktop_privacy_on", {
                defaultValue: "Privacy mode is on — amounts are hidden. Click to show them.",
              })
            : t("label.desktop_privacy_off", { defaultValue: "Privacy mode is off. Click to hide amounts." })
        }
      >
        <button
          type="button"
          className={["qv-titlebar-tool", privacy === "on" && "is-active"].filter(Boolean).join(" ")}
          onMouseDown={keepFocus}
          onClick={togglePrivacy}
        >
          <i className={`fa-solid ${privacy === "on" ? "fa-eye-slash" : "fa-eye"}`} aria-hidden="true" />
        </button>
      </Tooltip>
      <Tooltip
        label={
          theme === "dark"
            ? t("label.desktop_theme_dark", { defaultValue: "Dark theme. Click for light." })
            : t("label.desktop_theme_light", { defaultValue: "Light theme. Click for dark." })
        }
      >
        <button type="button" className="qv-titlebar-tool" onMouseDown={keepFocus} onClick={toggleTheme}>
          <i className={`fa-solid ${theme === "dark" ? "fa-moon" : "fa-sun"}`} aria-hidden="true" />
        </button>
      </Tooltip>
      <Tooltip
        label={t("label.desktop_density", {
          defaultValue: "Field size: {{current}}. Click for {{next}}.",
          current: densityName(density),
          next: densityName(next),
        })}
      >
        <button
          type="button"
          className="qv-titlebar-tool"
          onMouseDown={keepFocus}
          onClick={() => setDensity(next)}
        >
          <i className="fa-solid fa-text-height" aria-hidden="true" />
          <span className="qv-titlebar-badge">{densityName(density).charAt(0)}</span>
        </button>
      </Tooltip>
      <span className="qv-titlebar-divider" />
      <Tooltip label={t("nav.refresh_data", { defaultValue: "Refresh data (F5)" })}>
        <button
          type="button"
          className="qv-titlebar-tool"
          onMouseDown={keepFocus}
          onClick={() => void refresh()}
        >
          <i
            className={["fa-solid fa-rotate", refreshing && "fa-spin"].filter(Boolean).join(" ")}
            aria-hidden="true"
          />
        </button>
      </Tooltip>
      <LanguagePicker className="qv-titlebar-lang" />
    </div>
  );
}

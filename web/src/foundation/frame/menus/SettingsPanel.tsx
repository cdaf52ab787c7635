import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import { moveMenuFocus } from "../../ui/focusMoves";
import { useMenus } from "../../navigation/menuRegistry";
import type { SettingsAccess } from "../../navigation/visibility";
import { menuHeading } from "./menuLabel";
import { MenuPanelItem } from "./MenuPanelItem";
import { visibleSettingsGroups } from "./settingsGroups";

export type SettingsPanelProps = {
  access: SettingsAccess;
  term: string;
  onClose: () => void;
  /** Closing with Escape, after which the focus goes back to what opened the panel. */
  onEscape: () => void;
};

/** The cog's panel: the settings groups except those of the user menu. */
export function SettingsPanel({ access, term, onClose, onEscape }: SettingsPanelProps) {
  const { t } = useTranslation();
  const groups = visibleSettingsGroups(useMenus().settings, access, { withoutAccountGroups: true });
  const panelRef = useRef<HTMLDivElement>(null);
  const onEscapeRef = useRef(onEscape);
  useEffect(() => {
    onEscapeRef.current = onEscape;
  }, [onEscape]);

  // The panel takes the focus when it opens; Escape closes it from anywhere.
  useEffect(() => {
    moveMenuFocus(panelRef.current as HTMLElement, "Home");
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.preventDefault();
        onEscapeRef.current();
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  return (
    <>
      <div className="app-panel-catcher app-settings-overlay" onClick={onClose} />
      <div
        ref={panelRef}
        className="app-panel app-settings-panel"
        role="dialog"
        aria-label={t("nav.settings", { defaultValue: "Settings" })}
        onKeyDown={(event) => {
          if (moveMenuFocus(event.currentTarget, event.key)) event.preventDefault();
        }}
      >
        {groups.map((group) => (
          <div className="app-settings-group" key={group.heading}>
            <div className="app-mega-heading">{menuHeading(group.heading)}</div>
            <ul className="app-menu-list">
              {group.items.map((item) => (
                <MenuPanelItem key={item.label} item={item} term={term} onNavigate={onClose} />
              ))}
            </ul>
          </div>
        ))}
      </div>
    </>
  );
}

import { useTranslation } from "react-i18next";
import type { SettingsAccess } from "../../navigation/visibility";
import { menuHeading } from "./menuLabel";
import { MenuPanelItem } from "./MenuPanelItem";
import { visibleSettingsGroups } from "./settingsGroups";

export type SettingsPanelProps = {
  access: SettingsAccess;
  term: string;
  onClose: () => void;
};

/** The cog's panel: the settings groups except those of the user menu. */
export function SettingsPanel({ access, term, onClose }: SettingsPanelProps) {
  const { t } = useTranslation();
  const groups = visibleSettingsGroups(access, { withoutAccountGroups: true });
  return (
    <>
      <div className="app-panel-catcher app-settings-overlay" onClick={onClose} />
      <div
        className="app-panel app-settings-panel"
        role="dialog"
        aria-label={t("nav.settings", { defaultValue: "Settings" })}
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

import { useTranslation } from "react-i18next";
import type { MenuSection } from "../../navigation/menuTypes";
import { translateNavLabel } from "../../navigation/navLabels";
import { visibleColumns } from "../../navigation/visibility";
import { menuHeading } from "./menuLabel";
import { MenuPanelItem } from "./MenuPanelItem";

export type MobileNavDrawerProps = {
  sections: MenuSection[];
  regime: string;
  term: string;
  isModuleEnabled: (module: string) => boolean;
  onClose: () => void;
};

/** Every visible section as a group of the drawer that the burger opens on small screens. */
export function MobileNavDrawer({ sections, regime, term, isModuleEnabled, onClose }: MobileNavDrawerProps) {
  const { t } = useTranslation();
  return (
    <>
      <div className="app-mobile-overlay" onClick={onClose} />
      <nav className="app-mobile-drawer" aria-label={t("nav.menu", { defaultValue: "Menu" })}>
        {sections.map((section) => (
          <section className="app-mobile-group" key={section.key}>
            <div className="app-mobile-title">
              {section.icon && <i className={`fa-solid fa-fw ${section.icon}`} aria-hidden="true" />}
              {translateNavLabel(section.label)}
            </div>
            {section.type === "mega" &&
              visibleColumns(section, regime, isModuleEnabled).map((column) => (
                <div className="app-mobile-column" key={column.heading}>
                  <div className="app-mobile-heading">{menuHeading(column.heading)}</div>
                  <ul className="app-menu-list">
                    {column.items.map((item) => (
                      <MenuPanelItem
                        key={`${item.label}-${item.to}`}
                        item={item}
                        term={term}
                        onNavigate={onClose}
                      />
                    ))}
                  </ul>
                </div>
              ))}
            {section.type === "dropdown" && (
              <ul className="app-menu-list">
                {(section.items ?? []).map((item) => (
                  <MenuPanelItem
                    key={`${item.label}-${item.to}`}
                    item={item}
                    term={term}
                    onNavigate={onClose}
                  />
                ))}
              </ul>
            )}
            {section.type === "link" && (
              <ul className="app-menu-list">
                <MenuPanelItem
                  item={{
                    label: section.label,
                    icon: section.icon,
                    to: section.to,
                    params: section.params,
                    href: section.href,
                  }}
                  term={term}
                  onNavigate={onClose}
                />
              </ul>
            )}
          </section>
        ))}
      </nav>
    </>
  );
}

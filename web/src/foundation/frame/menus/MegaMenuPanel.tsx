import { forwardRef, type CSSProperties } from "react";
import type { MenuColumn, MenuSection } from "../../navigation/menuTypes";
import { visibleColumns } from "../../navigation/visibility";
import { menuHeading } from "./menuLabel";
import { MenuPanelItem } from "./MenuPanelItem";

export type MegaMenuPanelProps = {
  section: MenuSection;
  regime: string;
  term: string;
  isModuleEnabled: (module: string) => boolean;
  onNavigate: () => void;
  style?: CSSProperties;
};

/** Stacked columns join the visual column before them. */
export function groupStackedColumns(columns: MenuColumn[]): MenuColumn[][] {
  const visual: MenuColumn[][] = [];
  for (const column of columns) {
    const previous = visual.at(-1);
    if (column.stack && previous) previous.push(column);
    else visual.push([column]);
  }
  return visual;
}

export const MegaMenuPanel = forwardRef<HTMLDivElement, MegaMenuPanelProps>(function MegaMenuPanel(
  { section, regime, term, isModuleEnabled, onNavigate, style },
  ref,
) {
  const columns = groupStackedColumns(visibleColumns(section, regime, isModuleEnabled));
  return (
    <div ref={ref} className="app-panel app-mega-panel" style={style} data-section={section.key}>
      {columns.map((groups, index) => (
        <div className="app-mega-col" key={index}>
          {groups.map((column) => (
            <div className="app-mega-group" key={column.heading}>
              <div className="app-mega-heading">{menuHeading(column.heading)}</div>
              <ul className="app-menu-list">
                {column.items.map((item) => (
                  <MenuPanelItem
                    key={`${item.label}-${item.to ?? item.href}`}
                    item={item}
                    term={term}
                    onNavigate={onNavigate}
                  />
                ))}
              </ul>
            </div>
          ))}
        </div>
      ))}
    </div>
  );
});

import { forwardRef, type CSSProperties } from "react";
import type { MenuSection } from "../../navigation/menuTypes";
import { MenuPanelItem } from "./MenuPanelItem";

export type DropdownMenuPanelProps = {
  section: MenuSection;
  term: string;
  onNavigate: () => void;
  style?: CSSProperties;
};

export const DropdownMenuPanel = forwardRef<HTMLDivElement, DropdownMenuPanelProps>(
  function DropdownMenuPanel({ section, term, onNavigate, style }, ref) {
    return (
      <div ref={ref} className="app-panel app-dropdown-panel" style={style}>
        <ul className="app-menu-list">
          {(section.items ?? []).map((item) => (
            <MenuPanelItem
              key={`${item.label}-${item.to ?? item.href}`}
              item={item}
              term={term}
              onNavigate={onNavigate}
            />
          ))}
        </ul>
      </div>
    );
  },
);

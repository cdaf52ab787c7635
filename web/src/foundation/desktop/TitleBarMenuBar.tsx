import type { MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import type { TitleBarMenu, TitleBarMenuItem } from "./titleBarMenu";

/** Keeps the page's focus and selection, and stops the press from starting a window drag. */
export function keepPageFocus(event: MouseEvent): void {
  event.preventDefault();
}

export type TitleBarMenuBarProps = {
  menus: TitleBarMenu[];
  openMenu: string | null;
  openSubmenu: string | null;
  onOpenMenu: (id: string | null) => void;
  onOpenSubmenu: (id: string | null) => void;
};

/** The application menus of the title bar and the dropdown of the open one. */
export function TitleBarMenuBar({
  menus,
  openMenu,
  openSubmenu,
  onOpenMenu,
  onOpenSubmenu,
}: TitleBarMenuBarProps) {
  const { t } = useTranslation();
  const closeAll = () => {
    onOpenSubmenu(null);
    onOpenMenu(null);
  };

  return (
    <div
      className="qv-titlebar-menubar"
      role="menubar"
      aria-label={t("label.desktop_menu_bar", { defaultValue: "Application menu" })}
    >
      {menus.map((menu) => {
        const open = openMenu === menu.id;
        return (
          <div className="qv-titlebar-menu" key={menu.id}>
            <button
              type="button"
              role="menuitem"
              aria-haspopup="menu"
              aria-expanded={open}
              className={open ? "qv-titlebar-menu-btn is-open" : "qv-titlebar-menu-btn"}
              onMouseDown={keepPageFocus}
              onClick={() => {
                onOpenSubmenu(null);
                onOpenMenu(open ? null : menu.id);
              }}
              onMouseEnter={() => {
                if (openMenu !== null && !open) {
                  onOpenSubmenu(null);
                  onOpenMenu(menu.id);
                }
              }}
            >
              {menu.label}
            </button>
            {open && (
              <MenuItems
                label={menu.label}
                items={menu.items}
                openSubmenu={openSubmenu}
                onOpenSubmenu={onOpenSubmenu}
                onChosen={closeAll}
                nested={false}
              />
            )}
          </div>
        );
      })}
    </div>
  );
}

type MenuItemsProps = {
  label: string;
  items: TitleBarMenuItem[];
  openSubmenu: string | null;
  onOpenSubmenu: (id: string | null) => void;
  onChosen: () => void;
  nested: boolean;
};

function MenuItems({ label, items, openSubmenu, onOpenSubmenu, onChosen, nested }: MenuItemsProps) {
  return (
    <div
      className={nested ? "qv-titlebar-dropdown qv-titlebar-flyout" : "qv-titlebar-dropdown"}
      role="menu"
      aria-label={label}
    >
      {items.map((item) => {
        if (item.kind === "separator") {
          return <div key={item.id} className="qv-titlebar-separator" role="separator" />;
        }
        if (item.kind === "submenu") {
          const open = openSubmenu === item.id;
          return (
            <div key={item.id} className="qv-titlebar-submenu">
              <button
                type="button"
                role="menuitem"
                aria-haspopup="menu"
                aria-expanded={open}
                className="qv-titlebar-entry"
                onMouseDown={keepPageFocus}
                onMouseEnter={() => onOpenSubmenu(item.id)}
                onClick={() => onOpenSubmenu(item.id)}
              >
                <span className="qv-titlebar-entry-label">{item.label}</span>
                <i className="fa-solid fa-caret-right" aria-hidden="true" />
              </button>
              {open && (
                <MenuItems
                  label={item.label}
                  items={item.items}
                  openSubmenu={null}
                  onOpenSubmenu={() => {}}
                  onChosen={onChosen}
                  nested
                />
              )}
            </div>
          );
        }
        return (
          <button
            key={item.id}
            type="button"
            role="menuitem"
            className="qv-titlebar-entry"
            onMouseDown={keepPageFocus}
            onMouseEnter={nested ? undefined : () => onOpenSubmenu(null)}
            onClick={() => {
              onChosen();
              item.run();
            }}
          >
            <span className="qv-titlebar-entry-label">{item.label}</span>
            {item.shortcut && <span className="qv-titlebar-shortcut">{item.shortcut}</span>}
          </button>
        );
      })}
    </div>
  );
}

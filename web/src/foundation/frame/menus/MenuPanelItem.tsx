import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import type { MenuItem } from "../../navigation/menuTypes";
import { usePageCodePreload } from "../../navigation/usePageCodePreload";
import { menuItemLabel } from "./menuLabel";

export type MenuPanelItemProps = {
  item: MenuItem;
  term: string;
  onNavigate: () => void;
};

/** One entry of a menu panel, with its quick-create link when it has one. */
export function MenuPanelItem({ item, term, onNavigate }: MenuPanelItemProps) {
  const { t } = useTranslation();
  const preload = usePageCodePreload();
  const label = menuItemLabel(item.label, term);
  const content = (
    <>
      {item.icon && <i className={`fa-solid fa-fw ${item.icon}`} aria-hidden="true" />}
      <span>{label}</span>
    </>
  );
  return (
    <li className="app-menu-item">
      {item.to ? (
        <Link
          className="app-menu-link"
          to={item.to}
          params={item.params}
          search={item.search}
          onClick={onNavigate}
          onPointerEnter={() => preload(item)}
          onFocus={() => preload(item)}
        >
          {content}
        </Link>
      ) : (
        <a className="app-menu-link" href={item.href} onClick={onNavigate}>
          {content}
        </a>
      )}
      {item.createTo && (
        <Link
          className="app-menu-create"
          to={item.createTo}
          params={item.createParams}
          search={item.createSearch}
          title={`${t("action.new", { defaultValue: "New" })} ${label}`}
          aria-label={`${t("action.new", { defaultValue: "New" })} ${label}`}
          onClick={onNavigate}
        >
          <span aria-hidden="true">+</span>
        </Link>
      )}
    </li>
  );
}

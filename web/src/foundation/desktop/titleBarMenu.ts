import { marketingUrl, siteName } from "../../brands/brand";
import { translate } from "../i18n/i18n";
import { runEditCommand, type EditCommand } from "./editCommands";
import { openExternalUrl } from "./externalUrl";
import { requestUpdateCheck } from "./updateStore";
import { closeWindow } from "./windowControls";

export type TitleBarMenuEntry = {
  kind: "item";
  id: string;
  label: string;
  shortcut?: string;
  run: () => void;
};
export type TitleBarMenuSeparator = { kind: "separator"; id: string };
export type TitleBarSubmenu = { kind: "submenu"; id: string; label: string; items: TitleBarMenuItem[] };
export type TitleBarMenuItem = TitleBarMenuEntry | TitleBarMenuSeparator | TitleBarSubmenu;

export type TitleBarMenu = { id: string; label: string; items: TitleBarMenuItem[] };

function separator(id: string): TitleBarMenuSeparator {
  return { kind: "separator", id };
}

function editEntry(command: EditCommand, key: string, label: string, shortcut: string): TitleBarMenuEntry {
  return {
    kind: "item",
    id: `edit-${command}`,
    label: translate(key, label),
    shortcut,
    run: () => void runEditCommand(command),
  };
}

/**
 * The title bar's menus in order: File, Edit, every application menu that has entries, Help.
 * The shortcut texts are labels only; the web view and the system handle the keys themselves.
 */
export function titleBarMenus(appMenus: TitleBarMenu[], openAbout: () => void): TitleBarMenu[] {
  const file: TitleBarMenu = {
    id: "file",
    label: translate("label.desktop_menu_file", "File"),
    items: [
      {
        kind: "item",
        id: "file-exit",
        label: translate("label.desktop_menu_exit", "Exit"),
        shortcut: "Alt+F4",
        run: () => void closeWindow().catch(() => {}),
      },
    ],
  };
  const edit: TitleBarMenu = {
    id: "edit",
    label: translate("label.desktop_menu_edit", "Edit"),
    items: [
      editEntry("undo", "label.desktop_menu_undo", "Undo", "Ctrl+Z"),
      editEntry("redo", "label.desktop_menu_redo", "Redo", "Ctrl+Y"),
      separator("edit-separator-history"),
      editEntry("cut", "label.desktop_menu_cut", "Cut", "Ctrl+X"),
      editEntry("copy", "label.desktop_menu_copy", "Copy", "Ctrl+C"),
      editEntry("paste", "label.desktop_menu_paste", "Paste", "Ctrl+V"),
      separator("edit-separator-clipboard"),
      editEntry("selectAll", "label.desktop_menu_select_all", "Select All", "Ctrl+A"),
    ],
  };
  const help: TitleBarMenu = {
    id: "help",
    label: translate("label.desktop_menu_help", "Help"),
    items: [
      {
        kind: "item",
        id: "help-guide",
        label: translate("label.desktop_menu_user_guide", "User Guide"),
        run: () => void openExternalUrl(`${marketingUrl}/guide/`),
      },
      {
        kind: "item",
        id: "help-contact",
        label: translate("label.desktop_menu_contact", "Contact Support"),
        run: () => void openExternalUrl(`${marketingUrl}/contact/`),
      },
      separator("help-separator-updates"),
      {
        kind: "item",
        id: "help-updates",
        label: translate("label.desktop_menu_check_updates", "Check for Updates…"),
        run: () => requestUpdateCheck(),
      },
      separator("help-separator-about"),
      {
        kind: "item",
        id: "help-about",
        label: translate("label.desktop_menu_about", "About {{name}}", { name: siteName }),
        run: openAbout,
      },
    ],
  };
  return [file, edit, ...appMenus.filter((menu) => menu.items.length > 0), help];
}

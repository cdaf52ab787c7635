import { useCallback, useState, type ReactNode } from "react";
import { RowInlineActions, RowMenuTrigger, SharedRowMenu, type RowAction } from "./RowActionsMenu";

type RowWithId = { id: string | number };

export type SharedRowMenuOptions<Row extends RowWithId> = {
  /**
   * A row's icon actions, drawn in every row. It is called for each drawn row, so it keeps its
   * identity from one render to the next (a module function or a memoised one).
   */
  inline?: (row: Row) => RowAction[];
  /** The entries of a row's menu, worked out when the menu opens on that row. */
  menu: (row: Row) => RowAction[];
  /** False when no row has a menu (for example when the user may do none of its entries). */
  hasMenu?: boolean;
};

export type SharedRowMenuState<Row> = {
  /** A row's actions cell: its icon actions and the button that opens the menu on it. */
  cell: (row: Row) => ReactNode;
  /** The table's one menu, open on one row at a time; drawn once beside the table. */
  menu: ReactNode;
};

const noInline = (): RowAction[] => [];

/**
 * The row actions of a list table with one menu for all its rows: a row holds only its icon
 * actions and a button, and the menu's positioning and dismissal are set up once, for the row it
 * is open on. `cell` keeps its identity until the menu opens or closes, so memoised rows stay.
 */
export function useSharedRowMenu<Row extends RowWithId>({
  inline = noInline,
  menu,
  hasMenu = true,
}: SharedRowMenuOptions<Row>): SharedRowMenuState<Row> {
  const [open, setOpen] = useState<{ row: Row; anchor: HTMLElement } | null>(null);
  const openId = open?.row.id;
  const cell = useCallback(
    (row: Row) => {
      const icons = inline(row).filter((action) => !action.hidden && action.icon);
      const before = icons.length > 0 ? <RowInlineActions actions={icons} /> : undefined;
      if (!hasMenu) return before === undefined ? null : <span className="row-actions">{before}</span>;
      return (
        <RowMenuTrigger
          open={openId === row.id}
          before={before}
          onToggle={(anchor) => setOpen((current) => (current?.row.id === row.id ? null : { row, anchor }))}
        />
      );
    },
    [inline, hasMenu, openId],
  );
  return {
    cell,
    menu:
      open === null || !hasMenu ? null : (
        <SharedRowMenu anchor={open.anchor} actions={menu(open.row)} onClose={() => setOpen(null)} />
      ),
  };
}

import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { memo, useState, type ReactNode } from "react";
import { describe, expect, it } from "vitest";
import type { RowAction } from "./RowActionsMenu";
import { useSharedRowMenu } from "./useSharedRowMenu";

type Row = { id: number; name: string };

const rows: Row[] = [
  { id: 1, name: "Ada" },
  { id: 2, name: "Grace" },
];
const iconActions = (row: Row): RowAction[] => [
  { key: "star", label: `Star ${row.name}`, icon: "fa-star", inline: true },
];

const drawn: string[] = [];
const TableRow = memo(function TableRow({ row, cell }: { row: Row; cell: (row: Row) => ReactNode }) {
  drawn.push(row.name);
  return (
    <tr aria-label={row.name}>
      <td>{cell(row)}</td>
    </tr>
  );
});

function Table({ hasMenu = true, chosen = [] }: { hasMenu?: boolean; chosen?: string[] }) {
  const [typed, setTyped] = useState("");
  const rowMenu = useSharedRowMenu<Row>({
    inline: iconActions,
    hasMenu,
    menu: (row) => [
      { key: "open", label: `Open ${row.name}`, onClick: () => chosen.push(`open ${row.name}`) },
      { key: "hidden", label: "Hidden", hidden: true },
    ],
  });
  return (
    <>
      <input aria-label="Search" value={typed} onChange={(event) => setTyped(event.target.value)} />
      <table>
        <tbody>
          {rows.map((row) => (
            <TableRow key={row.id} row={row} cell={rowMenu.cell} />
          ))}
        </tbody>
      </table>
      {rowMenu.menu}
    </>
  );
}

const rowOf = (name: string) => within(screen.getByRole("row", { name }));

describe("useSharedRowMenu", () => {
  it("opens one menu, named as its button, on the row pressed and moves it to the next row pressed", async () => {
    render(<Table />);
    expect(rowOf("Ada").getByRole("button", { name: "Star Ada" })).toBeInTheDocument();
    expect(screen.queryByRole("menu")).toBeNull();

    await userEvent.click(rowOf("Grace").getByRole("button", { name: "Actions" }));
    const menu = screen.getByRole("menu", { name: "Actions" });
    expect(
      within(menu)
        .getAllByRole("menuitem")
        .map((item) => item.textContent),
    ).toEqual(["Open Grace"]);
    expect(rowOf("Grace").getByRole("button", { name: "Actions" })).toHaveAttribute("aria-expanded", "true");

    await userEvent.click(rowOf("Ada").getByRole("button", { name: "Actions" }));
    expect(screen.getAllByRole("menu")).toHaveLength(1);
    expect(screen.getByRole("menuitem", { name: "Open Ada" })).toBeInTheDocument();
    expect(rowOf("Grace").getByRole("button", { name: "Actions" })).toHaveAttribute("aria-expanded", "false");

    await userEvent.click(rowOf("Ada").getByRole("button", { name: "Actions" }));
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("runs the chosen entry for its row, closed, and gives the focus back to the row's button", async () => {
    const chosen: string[] = [];
    render(<Table chosen={chosen} />);
    const trigger = rowOf("Grace").getByRole("button", { name: "Actions" });
    await userEvent.click(trigger);
    await userEvent.click(screen.getByRole("menuitem", { name: "Open Grace" }));
    expect(chosen).toEqual(["open Grace"]);
    expect(screen.queryByRole("menu")).toBeNull();
    expect(trigger).toHaveFocus();
  });

  it("draws the icons alone where no row has a menu", () => {
    render(<Table hasMenu={false} />);
    expect(rowOf("Ada").getByRole("button", { name: "Star Ada" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Actions" })).toBeNull();
  });

  it("leaves memoised rows alone while the page changes around them, and draws them again when the menu opens", async () => {
    drawn.length = 0;
    render(<Table />);
    expect(drawn).toEqual(["Ada", "Grace"]);
    await userEvent.type(screen.getByRole("textbox", { name: "Search" }), "abc");
    expect(drawn).toEqual(["Ada", "Grace"]);
    await userEvent.click(rowOf("Ada").getByRole("button", { name: "Actions" }));
    expect(drawn).toEqual(["Ada", "Grace", "Ada", "Grace"]);
  });
});

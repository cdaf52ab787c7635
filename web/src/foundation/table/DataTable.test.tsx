import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DataTableColumn, ListParams, TableRow } from "./columnTypes";
import { DataTable, type DataTableProps } from "./DataTable";
import { EmptyListHint } from "./EmptyListHint";
import { ToastProvider } from "../ui/ToastProvider";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../api/apiFetch", () => ({ apiFetch }));

type Row = TableRow & { name: string; amount: number; city: string };

const columns: DataTableColumn<Row>[] = [
  { key: "name", label: "Name", sortable: true },
  { key: "amount", label: "Amount", sortable: true, cellClassName: "text-end" },
  { key: "city", label: "City", defaultHidden: true },
  { key: "actions", label: "" },
];
const rows: Row[] = [
  { id: 1, name: "Alder", amount: 5, city: "Oslo" },
  { id: 2, name: "Birch", amount: 7, city: "Rome" },
];

function renderTable(props: Partial<DataTableProps<Row>> = {}) {
  const onParamsChange = vi.fn<(params: ListParams) => void>();
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrap = (node: ReactNode) => (
    <QueryClientProvider client={client}>
      <ToastProvider>
        <EmptyListHint.Provider value={<p>Want to see this filled in?</p>}>{node}</EmptyListHint.Provider>
      </ToastProvider>
    </QueryClientProvider>
  );
  const all: DataTableProps<Row> = {
    columns,
    rows,
    pagination: { page: 2, pageSize: 25, total: 1234 },
    sortState: { sort: "name", direction: "asc" },
    search: "",
    onParamsChange,
    ...props,
  };
  const view = render(wrap(<DataTable<Row> {...all} />));
  return {
    onParamsChange,
    view,
    rerender: (next: Partial<DataTableProps<Row>>) =>
      view.rerender(wrap(<DataTable<Row> {...all} {...next} />)),
  };
}

const headers = () => screen.getAllByRole("columnheader").map((header) => header.textContent);
let keyCounter = 0;

beforeEach(() => {
  apiFetch.mockImplementation(async () => new Response(JSON.stringify({ settings: {} }), { status: 200 }));
});

afterEach(() => {
  vi.useRealTimers();
  apiFetch.mockReset();
  window.localStorage.clear();
});

describe("DataTable", () => {
  it("without a list key shows every column in order, no chooser or totals, and stores no page size", () => {
    const { onParamsChange } = renderTable({ renderTotals: () => null });
    expect(headers()).toEqual(["Name", "Amount", "City", ""]);
    expect(screen.queryByRole("button", { name: /Columns/ })).toBeNull();
    expect(screen.queryByRole("button", { name: /Totals/ })).toBeNull();
    fireEvent.change(screen.getByRole("combobox", { name: "Rows per page" }), { target: { value: "50" } });
    expect(onParamsChange).toHaveBeenLastCalledWith({
      page: 1,
      pageSize: 50,
      sort: "name",
      direction: "asc",
      search: "",
    });
    expect(Object.keys(window.localStorage)).toEqual([]);
  });

  it("applies stored columns: order, visibility and the default-hidden ones", () => {
    keyCounter += 1;
    const key = `table-${keyCounter}`;
    window.localStorage.setItem(
      `list_settings_${key}`,
      JSON.stringify({
        columns: [
          { key: "amount", visible: true },
          { key: "gone", visible: true },
          { key: "name", visible: false },
        ],
      }),
    );
    renderTable({ pageKey: key });
    expect(headers()).toEqual(["Amount", ""]);
    expect(screen.getByRole("button", { name: /Columns/ })).toBeInTheDocument();
  });

  it.each<[string, { sort: string; direction: "asc" | "desc" }, string, Partial<ListParams>]>([
    [
      "the sort column in asc turns desc",
      { sort: "name", direction: "asc" },
      "Name",
      { sort: "name", direction: "desc" },
    ],
    [
      "the sort column in desc turns asc",
      { sort: "name", direction: "desc" },
      "Name",
      { sort: "name", direction: "asc" },
    ],
    [
      "another column sorts asc",
      { sort: "name", direction: "desc" },
      "Amount",
      { sort: "amount", direction: "asc" },
    ],
  ])("header sort: %s", (_case, sortState, header, expected) => {
    const { onParamsChange } = renderTable({ sortState });
    fireEvent.click(screen.getByRole("button", { name: header }));
    expect(onParamsChange).toHaveBeenLastCalledWith(expect.objectContaining({ ...expected, page: 1 }));
  });

  it("reports the search 300 ms after the last keystroke, and at once on Enter", () => {
    vi.useFakeTimers();
    const { onParamsChange } = renderTable({ filters: "" });
    const box = screen.getByRole("searchbox");
    fireEvent.change(box, { target: { value: "al" } });
    act(() => vi.advanceTimersByTime(200));
    fireEvent.change(box, { target: { value: "ald" } });
    act(() => vi.advanceTimersByTime(299));
    expect(onParamsChange).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(onParamsChange).toHaveBeenCalledTimes(1);
    expect(onParamsChange).toHaveBeenLastCalledWith({
      page: 1,
      pageSize: 25,
      sort: "name",
      direction: "asc",
      search: "ald",
      filters: "",
    });
    fireEvent.change(box, { target: { value: "birch" } });
    fireEvent.keyDown(box, { key: "Enter" });
    expect(onParamsChange).toHaveBeenLastCalledWith(expect.objectContaining({ search: "birch", page: 1 }));
    act(() => vi.advanceTimersByTime(1000));
    expect(onParamsChange).toHaveBeenCalledTimes(2);
  });

  it.each<[number, string, string]>([
    [1234, "1,234 records", "Showing 1–25 of 1,234"],
    [1, "1 record", "Showing 1–1 of 1"],
    [0, "0 records", "No records"],
  ])("%i rows: count and range", (total, count, range) => {
    renderTable({ pagination: { page: 1, pageSize: 25, total } });
    expect(screen.getByTestId("record-count")).toHaveTextContent(count);
    expect(
      screen.getByText(
        (_text, element) => element?.className === "qv-table-footer__range" && element.textContent === range,
      ),
    ).toBeInTheDocument();
  });

  it("reports the stored page size once per list key after the first load", () => {
    keyCounter += 1;
    const key = `table-${keyCounter}`;
    window.localStorage.setItem(`dt_pagesize_${key}`, "50");
    const first = renderTable({ pageKey: key, isLoading: true });
    expect(first.onParamsChange).not.toHaveBeenCalled();
    first.rerender({ isLoading: false });
    expect(first.onParamsChange).toHaveBeenCalledTimes(1);
    expect(first.onParamsChange).toHaveBeenLastCalledWith(expect.objectContaining({ page: 2, pageSize: 50 }));
    first.view.unmount();
    const second = renderTable({ pageKey: key });
    expect(second.onParamsChange).not.toHaveBeenCalled();
  });

  it("shows the empty state only without search and filters", () => {
    const emptyState = { title: "No customers yet" };
    const { rerender } = renderTable({
      rows: [],
      pagination: { page: 1, pageSize: 25, total: 0 },
      emptyState,
      filters: "",
    });
    expect(screen.getByText("No customers yet")).toBeInTheDocument();
    rerender({ rows: [], pagination: { page: 1, pageSize: 25, total: 0 }, emptyState, search: "x" });
    expect(screen.getByText("No records found.")).toBeInTheDocument();
  });

  it("follows the first-use empty state with the hint the frame provides", async () => {
    const emptyState = { title: "No customers yet" };
    const empty = { rows: [], pagination: { page: 1, pageSize: 25, total: 0 } };
    const { rerender } = renderTable({ ...empty, emptyState, filters: "" });
    expect(await screen.findByText("Want to see this filled in?")).toBeInTheDocument();
    rerender({ ...empty, emptyState, filters: "", search: "x" });
    expect(screen.queryByText("Want to see this filled in?")).not.toBeInTheDocument();
  });

  it("pages with previous and next, disabled at the ends", () => {
    const { onParamsChange } = renderTable({ pagination: { page: 1, pageSize: 25, total: 60 } });
    const nav = screen.getByRole("navigation", { name: "Pagination" });
    expect(within(nav).getByRole("button", { name: "Previous page" })).toBeDisabled();
    fireEvent.click(within(nav).getByRole("button", { name: "Next page" }));
    expect(onParamsChange).toHaveBeenLastCalledWith(expect.objectContaining({ page: 2 }));
    expect(
      within(nav)
        .getAllByRole("button")
        .map((button) => button.textContent),
    ).toEqual(["", "1", "2", "3", ""]);
  });
});

describe("DataTable, drawing rows again", () => {
  type Cell = DataTableColumn<Row>["render"];
  // Every renderer made here counts the cells it draws.
  let draws = 0;
  const counted = (): Cell => (row) => {
    draws += 1;
    return row.name;
  };
  const column = (render: Cell, extra: Partial<DataTableColumn<Row>> = {}): DataTableColumn<Row>[] => [
    { key: "name", label: "Name", render, ...extra },
  ];
  const cities: DataTableColumn<Row>[] = [{ key: "city", label: "City", render: (row) => row.city }];
  it.each<[string, number, (render: Cell) => Partial<DataTableProps<Row>>]>([
    ["a new header label", 0, (render) => ({ columns: [...column(render, { label: "Named" }), ...cities] })],
    ["the loading state", 0, (render) => ({ columns: [...column(render), ...cities], isLoading: true })],
    // The rows are drawn again with the cells they have: React passes over those.
    [
      "another cell class",
      0,
      (render) => ({ columns: [...column(render, { cellClassName: "text-end" }), ...cities] }),
    ],
    ["a column set aside", 0, (render) => ({ columns: column(render) })],
    ["another renderer", 2, () => ({ columns: [...column(counted()), ...cities] })],
    ["other rows", 2, (render) => ({ columns: [...column(render), ...cities], rows: [...rows] })],
  ])("after %s draws %i cells", (_, redrawn, next) => {
    const render = counted();
    const table = renderTable({ columns: [...column(render), ...cities] });
    draws = 0;
    table.rerender(next(render));
    expect(draws).toBe(redrawn);
    expect(
      screen.getAllByRole("row").map((row) => within(row).queryAllByRole("cell")[0]?.textContent),
    ).toEqual([undefined, "Alder", "Birch"]);
  });
});

describe("DataTable, another page", () => {
  it("writes its records into the rows already drawn, one row for each", () => {
    const table = renderTable();
    const drawn = screen.getAllByRole("row").slice(1);
    table.rerender({
      rows: [
        { id: 3, name: "Cedar", amount: 9, city: "Bern" },
        { id: 4, name: "Dogwood", amount: 11, city: "Riga" },
        { id: 5, name: "Elm", amount: 13, city: "Lyon" },
      ],
    });
    const shown = screen.getAllByRole("row").slice(1);
    expect(shown.map((row) => within(row).getAllByRole("cell")[0]?.textContent)).toEqual([
      "Cedar",
      "Dogwood",
      "Elm",
    ]);
    expect(shown[0]).toBe(drawn[0]);
    expect(shown[1]).toBe(drawn[1]);
  });
});

describe("DataTable, a long page", () => {
  const many = (count: number): Row[] =>
    Array.from({ length: count }, (_, index) => ({
      id: index + 1,
      name: `Row ${index + 1}`,
      amount: index,
      city: "Oslo",
    }));
  const bodyRows = () =>
    screen
      .getAllByRole("row")
      .filter((row) => row.closest("tbody") && row.getAttribute("aria-hidden") !== "true");

  it("draws a page of up to 60 rows whole, without row numbers", () => {
    renderTable({ rows: many(60) });
    expect(bodyRows()).toHaveLength(60);
    expect(screen.getByRole("table")).not.toHaveAttribute("aria-rowcount");
  });

  it("draws the rows in view of a longer one, numbered among all, and Tab from the last drawn row reaches the next", () => {
    const { onParamsChange } = renderTable({
      rows: many(1000),
      columns: [{ key: "name", label: "Name", render: (row) => <a href={`#${row.id}`}>{row.name}</a> }],
    });
    const drawn = bodyRows();
    expect(drawn.length).toBeGreaterThanOrEqual(20);
    expect(drawn.length).toBeLessThan(100);
    expect(screen.getByRole("table")).toHaveAttribute("aria-rowcount", "1001");
    expect(drawn[0]).toHaveAttribute("aria-rowindex", "2");
    const last = drawn.at(-1) as HTMLElement;
    const lastNumber = Number(last.getAttribute("aria-rowindex"));
    fireEvent.keyDown(within(last).getByRole("link"), { key: "Tab" });
    const next = screen.getByRole("link", { name: `Row ${lastNumber}` });
    expect(next.closest("tr")).toHaveAttribute("aria-rowindex", String(lastNumber + 1));
    expect(onParamsChange).not.toHaveBeenCalled();
  });
});

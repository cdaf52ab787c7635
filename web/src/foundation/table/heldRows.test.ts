import { describe, expect, it } from "vitest";
import type { DataTableColumn, ListParams } from "./columnTypes";
import { pageOfHeldRows } from "./heldRows";

type Centre = { id: number; name: string; rate: number | null; parent: { name: string } | null };

const rows: Centre[] = [
  { id: 1, name: "Assembly 10", rate: 40, parent: null },
  { id: 2, name: "assembly 9", rate: 125, parent: { name: "Plant" } },
  { id: 3, name: "Paint shop", rate: null, parent: { name: "Plant" } },
  { id: 4, name: "Packing", rate: 9.5, parent: null },
];
const columns: DataTableColumn<Centre>[] = [
  { key: "name", label: "Name", sortable: true },
  { key: "rate", label: "Rate", sortable: true },
  { key: "parent", label: "Parent", sortable: true, csvValue: (row) => row.parent?.name ?? "" },
  { key: "actions", label: "Actions", csvValue: () => "Edit" },
];
const start: Pick<ListParams, "search" | "sort" | "direction" | "page" | "pageSize"> = {
  search: "",
  sort: "",
  direction: "asc",
  page: 1,
  pageSize: 25,
};

describe("pageOfHeldRows", () => {
  it.each([
    { name: "all rows as held", params: {}, ids: [1, 2, 3, 4], total: 4, page: 1 },
    { name: "search in any case", params: { search: " ASSEMBLY " }, ids: [1, 2], total: 2, page: 1 },
    { name: "search in a column's own text", params: { search: "plant" }, ids: [2, 3], total: 2, page: 1 },
    { name: "no search in the actions", params: { search: "edit" }, ids: [], total: 0, page: 1 },
    {
      name: "names sorted with numbers in them",
      params: { sort: "name" },
      ids: [2, 1, 4, 3],
      total: 4,
      page: 1,
    },
    { name: "numbers sorted as numbers", params: { sort: "rate" }, ids: [4, 1, 2, 3], total: 4, page: 1 },
    {
      name: "descending, empty cells still last",
      params: { sort: "rate", direction: "desc" as const },
      ids: [2, 1, 4, 3],
      total: 4,
      page: 1,
    },
    {
      name: "a column that is not sortable",
      params: { sort: "actions" },
      ids: [1, 2, 3, 4],
      total: 4,
      page: 1,
    },
    { name: "the second page", params: { pageSize: 3, page: 2 }, ids: [4], total: 4, page: 2 },
    {
      name: "a page past the end shows the last",
      params: { pageSize: 3, page: 9, search: "a" },
      ids: [4],
      total: 4,
      page: 2,
    },
  ])("$name", ({ params, ids, total, page }) => {
    const shown = pageOfHeldRows(rows, columns, { ...start, ...params });
    expect(shown.rows.map((row) => row.id)).toEqual(ids);
    expect(shown.total).toBe(total);
    expect(shown.page).toBe(page);
  });
});

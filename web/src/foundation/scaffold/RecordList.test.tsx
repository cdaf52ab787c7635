import { useQuery } from "@tanstack/react-query";
import { fireEvent, screen, within } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { renderInApp } from "../../test/renderInApp";
import type { DataTableColumn } from "../table/columnTypes";
import { RecordList, type PagedRecords, type RecordDeletion } from "./RecordList";

type Centre = { id: number; name: string; rate: number };

const columns: DataTableColumn<Centre>[] = [
  { key: "name", label: "Name", sortable: true },
  { key: "rate", label: "Rate" },
];

/** The record's dialog: named after the record, with a button that closes it. */
function centreDialog(centre: Centre | null, close: () => void) {
  return (
    <div role="dialog" aria-label={centre === null ? "New centre" : `Edit ${centre.name}`}>
      <button type="button" onClick={close}>
        Close
      </button>
    </div>
  );
}

function Centres({
  load,
  remove,
}: {
  load: () => Promise<Centre[]>;
  remove: RecordDeletion<Centre>["remove"];
}) {
  const centres = useQuery({ queryKey: ["centres"], queryFn: load });
  return (
    <RecordList<Centre>
      title="Centres"
      newLabel="+ New centre"
      records={centres}
      columns={columns}
      opensEditor="name"
      editor={centreDialog}
      deletion={{
        title: "Delete centre",
        binName: (centre) => centre.name,
        remove,
        done: { key: "centre_delete_success", text: "Centre deleted." },
      }}
      emptyMessage="No centres yet."
    />
  );
}

const centres: Centre[] = [
  { id: 1, name: "Assembly", rate: 40 },
  { id: 2, name: "Paint shop", rate: 55 },
];

async function deleteRow(name: string) {
  const row = screen.getByRole("row", { name: new RegExp(name) });
  fireEvent.click(within(row).getByRole("button", { name: "Actions" }));
  fireEvent.click(await screen.findByRole("menuitem", { name: "Delete" }));
  const question = await screen.findByRole("dialog", { name: "Delete centre" });
  expect(question).toHaveTextContent(`Move ${name} to the recycle bin?`);
  const confirm = within(question).getByRole("button", { name: "Delete" });
  fireEvent.click(confirm);
  fireEvent.click(confirm);
}

describe("RecordList", () => {
  it("lists the records and opens the dialog for a record and for a new one", async () => {
    await renderInApp(<Centres load={() => Promise.resolve(centres)} remove={vi.fn()} />);
    expect(await screen.findByRole("heading", { name: "Centres" })).toBeInTheDocument();
    expect(screen.getByRole("row", { name: /Paint shop/ })).toHaveTextContent("55");

    fireEvent.click(screen.getByRole("button", { name: "Paint shop" }));
    fireEvent.click(await screen.findByRole("button", { name: "Close" }));
    fireEvent.click(
      within(screen.getByRole("row", { name: /Assembly/ })).getByRole("button", { name: "Edit" }),
    );
    expect(await screen.findByRole("dialog", { name: "Edit Assembly" })).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    fireEvent.click(screen.getByRole("button", { name: "+ New centre" }));
    expect(await screen.findByRole("dialog", { name: "New centre" })).toBeInTheDocument();
  });

  it("deletes a record once after the question and says so", async () => {
    const remove = vi.fn(() => Promise.resolve());
    await renderInApp(<Centres load={() => Promise.resolve(centres)} remove={remove} />);
    await screen.findByRole("row", { name: /Assembly/ });
    await deleteRow("Assembly");
    expect(await screen.findByText("Centre deleted.")).toBeInTheDocument();
    expect(remove).toHaveBeenCalledTimes(1);
    expect(remove).toHaveBeenCalledWith(1);
  });

  it("shows a refused delete with the service's message", async () => {
    const remove = vi.fn(() => Promise.reject(new Error("This centre is used by a routing.")));
    await renderInApp(<Centres load={() => Promise.resolve(centres)} remove={remove} />);
    await screen.findByRole("row", { name: /Paint shop/ });
    await deleteRow("Paint shop");
    expect(await screen.findByText("This centre is used by a routing.")).toBeInTheDocument();
    expect(screen.queryByText("Centre deleted.")).toBeNull();
  });

  it("shows a load failure with Retry, and the list once it loads", async () => {
    const load = vi
      .fn<() => Promise<Centre[]>>()
      .mockRejectedValueOnce(new Error("The service did not answer."))
      .mockResolvedValue([]);
    await renderInApp(<Centres load={load} remove={vi.fn()} />);
    expect(await screen.findByRole("alert")).toHaveTextContent("The service did not answer.");
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("No centres yet.")).toBeInTheDocument();
    expect(load).toHaveBeenCalledTimes(2);
  });
});

/** A page of the service's list, with the new dialog's flag standing in for the address. */
function PagedCentres({ rows, query }: { rows: Centre[]; query: PagedRecords<Centre>["query"] }) {
  const [newOpen, setNewOpen] = useState(false);
  return (
    <RecordList<Centre>
      title="Centres"
      newLabel="+ New centre"
      newInAddress={{ open: newOpen, setOpen: setNewOpen }}
      paged={{
        rows,
        query,
        table: {
          pagination: { page: 1, pageSize: 25, total: rows.length },
          sortState: { sort: "name", direction: "asc" },
          search: "",
          onParamsChange: vi.fn(),
        },
        pageKey: "centres",
      }}
      columns={columns}
      editPage={(centre) => ({ to: "/account", params: { id: String(centre.id) } })}
      leadingActions={() => [{ key: "rates", label: "Rates", onClick: vi.fn() }]}
      editor={centreDialog}
      deletion={{
        title: "Delete centre",
        body: (centre) => `Delete ${centre.name}? This cannot be undone.`,
        remove: vi.fn(),
        done: { key: "centre_delete_success", text: "Centre deleted." },
      }}
      emptyMessage="No centres found."
      emptyState={{
        icon: "fa-industry",
        title: "No centres yet",
        description: "Add one.",
        newLabel: "New centre",
      }}
    />
  );
}

const settled = { isError: false, isFetching: false, error: null, refetch: () => Promise.resolve() };

describe("RecordList over a page of the service's list", () => {
  it("links Edit to the record's page, adds the page's actions and names the record in the question", async () => {
    await renderInApp(<PagedCentres rows={centres} query={settled} />);
    const row = await screen.findByRole("row", { name: /Assembly/ });
    expect(within(row).getByRole("link", { name: "Edit" })).toHaveAttribute("href", "/account");
    fireEvent.click(within(row).getByRole("button", { name: "Actions" }));
    const items = await screen.findAllByRole("menuitem");
    expect(items.map((item) => item.textContent?.trim())).toEqual(["Rates", "Delete"]);
    fireEvent.click(screen.getByRole("menuitem", { name: "Delete" }));
    expect(await screen.findByRole("dialog", { name: "Delete centre" })).toHaveTextContent(
      "Delete Assembly? This cannot be undone.",
    );
  });

  it("opens the new dialog from the empty state and the header, and shows a load failure with Retry", async () => {
    const refetch = vi.fn(() => Promise.resolve());
    await renderInApp(
      <PagedCentres
        rows={[]}
        query={{ ...settled, isError: true, error: new Error("The service did not answer."), refetch }}
      />,
    );
    expect(await screen.findByRole("alert")).toHaveTextContent("The service did not answer.");
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(refetch).toHaveBeenCalledTimes(1);

    expect(screen.getByText("No centres yet")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "New centre" }));
    fireEvent.click(await screen.findByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog", { name: "New centre" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "+ New centre" }));
    expect(await screen.findByRole("dialog", { name: "New centre" })).toBeInTheDocument();
  });
});

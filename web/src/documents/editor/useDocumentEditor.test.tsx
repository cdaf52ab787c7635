import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import {
  createMemoryHistory,
  createRootRoute,
  createRouter,
  RouterProvider,
  type AnyRouter,
} from "@tanstack/react-router";
import { act, render, waitFor } from "@testing-library/react";
import { delay, http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import type { ConfirmProvider as ConfirmProviderType } from "../../foundation/ui/ConfirmProvider";
import type { ToastProvider as ToastProviderType } from "../../foundation/ui/ToastProvider";
import type { DocumentType } from "../../shared/documents/documentTypes";
import type {
  DocumentEditor,
  UseDocumentEditorOptions,
  useDocumentEditor as UseDocumentEditor,
} from "./useDocumentEditor";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });
const api = (path: string) => `${testApiOrigin}${path}`;

let useDocumentEditor: typeof UseDocumentEditor;
let ToastProvider: typeof ToastProviderType;
let ConfirmProvider: typeof ConfirmProviderType;

beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ useDocumentEditor } = await import("./useDocumentEditor"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  ({ ConfirmProvider } = await import("../../foundation/ui/ConfirmProvider"));
  window.localStorage.clear();
  server.use(
    http.get(api("/api/v1/me/settings"), () => HttpResponse.json({}, { status: 404 })),
    http.get(api("/api/v1/documents/form-config"), () =>
      HttpResponse.json({ documentTypeLabel: "Invoice", documentDesigns: [] }),
    ),
  );
});

type Sent = { method: string; path: string; body: Record<string, unknown> | null };

/** Answers creates, saves and finalizes, recording each; `putAnswer` may fail or delay them. */
function serveWrites(
  putAnswer: (count: number) => Promise<Response> | Response = () => HttpResponse.json({}),
) {
  const sent: Sent[] = [];
  let puts = 0;
  const record = async (request: Request) => {
    const text = await request.text();
    sent.push({
      method: request.method,
      path: new URL(request.url).pathname,
      body: text ? (JSON.parse(text) as Record<string, unknown>) : null,
    });
  };
  server.use(
    http.post(api("/api/v1/documents"), async ({ request }) => {
      await record(request);
      return HttpResponse.json({ id: "77" }, { status: 201 });
    }),
    http.put(api("/api/v1/documents/:id"), async ({ request }) => {
      await record(request);
      puts += 1;
      return putAnswer(puts);
    }),
    http.post(api("/api/v1/documents/:id/finalize"), async ({ request, params }) => {
      await record(request);
      return HttpResponse.json({ id: String(params.id) });
    }),
  );
  return sent;
}

const document = (fields: Record<string, unknown> = {}) => ({
  id: "5",
  status: 1,
  dateDocument: "2026-12-01",
  account: { id: "1", name: "Acme", taxNumber: null },
  lines: [{ lineType: 1, description: "Work", quantity: "1", priceUnit: "10.00" }],
  ...fields,
});

type Harness = { editor: () => DocumentEditor; router: AnyRouter };

function open(documentType: DocumentType, options: Partial<UseDocumentEditorOptions> = {}): Harness {
  let current: DocumentEditor | null = null;
  function Probe() {
    current = useDocumentEditor({ documentType, ...options });
    return null;
  }
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const router = createRouter({
    routeTree: createRootRoute({
      component: () => (
        <QueryClientProvider client={queryClient}>
          <ToastProvider>
            <ConfirmProvider>
              <Probe />
            </ConfirmProvider>
          </ToastProvider>
        </QueryClientProvider>
      ),
      notFoundComponent: () => null,
    }),
    history: createMemoryHistory({ initialEntries: ["/start"] }),
  });
  render(<RouterProvider router={router} />);
  return {
    editor: () => {
      if (!current) throw new Error("the editor has not rendered");
      return current;
    },
    router,
  };
}

async function loaded(harness: Harness) {
  await waitFor(() => expect(harness.editor().isLoading).toBe(false));
}

describe("saving", () => {
  it("creates a new document once when two saves are asked for at once, then sends the latest form", async () => {
    const sent = serveWrites(async () => {
      await delay(50);
      return HttpResponse.json({ documentNumber: "" });
    });
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      const first = harness.editor().save();
      harness.editor().setField("tags", "late, change");
      const second = harness.editor().save();
      await Promise.all([first, second]);
    });
    expect(sent.map((entry) => entry.method)).toEqual(["POST", "PUT", "PUT"]);
    expect(sent[2]?.body?.tags).toEqual(["late", "change"]);
    expect(harness.editor().documentId).toBe("77");
    expect(harness.editor().isDirty).toBe(false);
  });

  it("keeps the new id and the changes when the first write fails, and only writes on the next save", async () => {
    const sent = serveWrites((count) =>
      count === 1 ? HttpResponse.json({ message: "Disk full" }, { status: 500 }) : HttpResponse.json({}),
    );
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      await harness.editor().save();
    });
    expect(harness.editor()).toMatchObject({ documentId: "77", isDirty: true, saveError: "Disk full" });
    await act(async () => {
      await harness.editor().save();
    });
    expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual([
      "POST /api/v1/documents",
      "PUT /api/v1/documents/77",
      "PUT /api/v1/documents/77",
    ]);
    expect(harness.editor().saveError).toBeNull();
  });

  it("remembers the account's terms after a save", async () => {
    serveWrites();
    server.use(
      http.get(api("/api/v1/documents/5"), () => HttpResponse.json(document({ paymentTermId: "2" }))),
    );
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    act(() => harness.editor().setField("language", "nl"));
    await act(async () => {
      await harness.editor().save();
    });
    expect(JSON.parse(window.localStorage.getItem("qv_doc_defaults_1") ?? "{}")).toEqual({
      paymentTermId: "2",
      deliveryTermId: null,
      documentTermId: null,
      currency: "",
      language: "nl",
    });
  });
});

describe("a document that fails to load", () => {
  const archived = { archived: { tier: "cold", id: "5", documentNumber: "INV-0005", documentDate: null } };
  it.each([
    {
      status: 404,
      body: {},
      error: "Could not load this document. It may have been removed.",
    },
    { status: 500, body: { error: "Database down." }, error: "Database down." },
    { status: 410, body: { error: "Gone." }, error: "Gone." },
    { status: 410, body: archived, error: null },
  ])("ends the loading with the failure of an answer $status", async ({ status, body, error }) => {
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(body, { status })));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    if (error === null) {
      expect(harness.editor().archivedDocument).toMatchObject({ tier: "cold", documentNumber: "INV-0005" });
    } else {
      expect(harness.editor().documentError).toBe(error);
      expect(harness.editor().archivedDocument).toBeNull();
    }
  });
});

describe("issued documents", () => {
  it("changes nothing and sends nothing while the document is final", async () => {
    const sent = serveWrites();
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(document({ status: 2 }))));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    expect(harness.editor().locked).toBe(true);
    await act(async () => {
      harness.editor().setLine(0, { description: "changed" });
      harness.editor().addLine();
      expect(await harness.editor().save()).toBeNull();
      await harness.editor().finalize();
    });
    expect(harness.editor().form.lines.map((line) => line.description)).toEqual(["Work"]);
    expect(sent).toEqual([]);

    act(() => harness.editor().markResetToConcept());
    expect(harness.editor().locked).toBe(false);
  });
});

describe("finalizing", () => {
  it("sends nothing for a document without a customer", async () => {
    const sent = serveWrites();
    const harness = open("invoice");
    await loaded(harness);
    await act(async () => {
      await harness.editor().finalize();
    });
    expect(harness.editor().finalizeError).toBe("A customer or supplier is required to save.");
    expect(sent).toEqual([]);
  });

  it("saves, issues and opens the edit address with the follow-up", async () => {
    const sent = serveWrites();
    server.use(http.get(api("/api/v1/documents/5"), () => HttpResponse.json(document())));
    const harness = open("invoice", { documentId: "5" });
    await loaded(harness);
    act(() => harness.editor().setField("tags", "x"));
    await act(async () => {
      await harness.editor().finalize("print");
    });
    expect(sent.map((entry) => `${entry.method} ${entry.path}`)).toEqual([
      "PUT /api/v1/documents/5",
      "POST /api/v1/documents/5/finalize",
    ]);
    expect(harness.router.state.location.href).toBe("/documents/invoice/edit/5?then=print");
  });

  it("returns to the bank statement of the transaction a document was started from", async () => {
    serveWrites();
    server.use(
      http.get(api("/api/v1/bank-statement-lines/71/document-prefill"), () =>
        HttpResponse.json({
          accountId: "1",
          accountName: "Acme",
          date: "2026-11-28",
          description: "Workshop",
          amount: 250,
          bankStatementId: "7",
        }),
      ),
    );
    const harness = open("invoice", { bankStatementLineId: "71" });
    await waitFor(() => expect(harness.editor().form.accountId).toBe("1"));
    expect(harness.editor().form.lines).toMatchObject([{ description: "Workshop", priceUnit: "250.00" }]);
    await act(async () => {
      await harness.editor().finalize();
    });
    expect(harness.router.state.location.pathname).toBe("/finance/bank-statements/7");
  });
});

describe("field rules", () => {
  it("applies an account's price list only while that account is still chosen", async () => {
    server.use(
      http.get(api("/api/v1/documents/account-price-list"), async ({ request }) => {
        const accountId = new URL(request.url).searchParams.get("accountId");
        if (accountId === "1") {
          await delay(100);
          return HttpResponse.json({ priceListId: "1", priceListName: "Wholesale", discount: 10 });
        }
        return HttpResponse.json({ priceListId: null });
      }),
    );
    const harness = open("invoice");
    await loaded(harness);
    act(() => {
      harness.editor().setLine(0, { productId: "p", priceUnit: "50.00" });
      harness.editor().setField("accountId", "1");
      harness.editor().setField("accountId", "3");
    });
    await act(() => delay(250));
    expect(harness.editor().form.lines[0]?.priceUnit).toBe("50.00");
    expect(harness.editor().priceListToast).toBeNull();

    act(() => harness.editor().setField("accountId", "1"));
    await waitFor(() => expect(harness.editor().priceListToast).toBe("Wholesale"));
    expect(harness.editor().form.lines[0]?.priceUnit).toBe("45.00");
    expect(harness.editor().form.priceListId).toBe("1");
  });
});

describe("prefilled lines", () => {
  it("hours invoiced from timesheets carry their tax code's rate into the totals and the saved amounts", async () => {
    server.use(
      http.get(api("/api/v1/documents/form-config"), async () => {
        // The configuration arrives after the timesheet lines.
        await delay(50);
        return HttpResponse.json({
          documentTypeLabel: "Invoice",
          documentDesigns: [],
          taxCodes: [{ id: 4, label: "21% standard", percentage: "21" }],
        });
      }),
      http.get(api("/api/v1/timesheet-invoice/prefill"), () =>
        HttpResponse.json({
          account: { id: "1", name: "Acme" },
          lines: [{ description: "Design work", quantity: 2, priceUnit: 50, taxCodeId: 4 }],
        }),
      ),
    );
    const sent = serveWrites();
    const harness = open("invoice", {
      from: "timesheets",
      relatedId: "1",
      timesheetInvoice: { timesheetIds: "3,4", grouping: "task" },
    });
    await waitFor(() => expect(harness.editor().form.lines[0]?.description).toBe("Design work"));
    await waitFor(() => expect(harness.editor().totals.taxAmount).toBe(21));
    expect(harness.editor().form.lines[0]?.taxPercentage).toBe(21);
    expect(harness.editor().totals.total).toBe(121);
    await act(async () => {
      await harness.editor().save();
    });
    expect(sent.find((write) => write.method === "PUT")?.body).toMatchObject({
      lines: [{ amountTotalExclTax: 100, amountTax: 21 }],
    });
  });
});

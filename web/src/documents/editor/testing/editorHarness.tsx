// The editor's state hook in a page of its own for tests: a query client, toasts, confirmations
// and a router, with the service's writes recorded.

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import {
  createMemoryHistory,
  createRootRoute,
  createRouter,
  RouterProvider,
  type AnyRouter,
} from "@tanstack/react-router";
import { render, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, expect, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../../test/mswServer";
import type { ConfirmProvider as ConfirmProviderType } from "../../../foundation/ui/ConfirmProvider";
import type { ToastProvider as ToastProviderType } from "../../../foundation/ui/ToastProvider";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import type {
  DocumentEditor,
  UseDocumentEditorOptions,
  useDocumentEditor as UseDocumentEditor,
} from "../useDocumentEditor";

export const api = (path: string) => `${testApiOrigin}${path}`;

export type Sent = { method: string; path: string; body: Record<string, unknown> | null };

export type Harness = { editor: () => DocumentEditor; router: AnyRouter };

export const storedDocument = (fields: Record<string, unknown> = {}) => ({
  id: "5",
  status: 1,
  dateDocument: "2026-12-01",
  account: { id: "1", name: "Acme", taxNumber: null },
  lines: [{ lineType: 1, description: "Work", quantity: "1", priceUnit: "10.00" }],
  ...fields,
});

/**
 * Starts the mock service for the file and loads fresh modules before each test, with a
 * configuration of an invoice without designs; the answers hold the helpers of the file's tests.
 */
export function editorTestHarness() {
  const server = startMswServer();
  vi.setConfig({ testTimeout: 20_000 });
  let useDocumentEditor: typeof UseDocumentEditor;
  let ToastProvider: typeof ToastProviderType;
  let ConfirmProvider: typeof ConfirmProviderType;

  beforeEach(async () => {
    vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
    vi.resetModules();
    ({ useDocumentEditor } = await import("../useDocumentEditor"));
    ({ ToastProvider } = await import("../../../foundation/ui/ToastProvider"));
    ({ ConfirmProvider } = await import("../../../foundation/ui/ConfirmProvider"));
    window.localStorage.clear();
    server.use(
      http.get(api("/api/v1/me/settings"), () => HttpResponse.json({}, { status: 404 })),
      http.get(api("/api/v1/documents/form-config"), () =>
        HttpResponse.json({ documentTypeLabel: "Invoice", documentDesigns: [] }),
      ),
    );
  });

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

  return { server, serveWrites, open, loaded };
}

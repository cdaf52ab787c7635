import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useModules } from "./useModules";

const extensions = {
  integrations: [
    { id: 1, label: "CRM", integrationType: "crm", category: "app", isActive: true },
    { id: 2, label: "Budgeting", integrationType: "budgeting", category: "app", isActive: false },
    { id: 3, label: "Mailer", integrationType: "mailer", category: "connector", isActive: true },
  ],
};

function renderModules() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  return renderHook(() => useModules(), { wrapper });
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem("qv_jwt", "session-token");
  localStorage.setItem("qv_company", "11");
});

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

describe("useModules", () => {
  it("asks for the extensions with the session and switches off inactive modules", async () => {
    const fetchMock = vi.fn(async () => Response.json(extensions));
    vi.stubGlobal("fetch", fetchMock);
    const { result } = renderModules();

    await waitFor(() => expect(result.current.isEnabled("budgeting")).toBe(false));
    expect(result.current.isEnabled("crm")).toBe(true);
    // Only module switches (category app) count; an active connector is no module.
    expect(result.current.isEnabled("mailer")).toBe(false);
    const [url, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toMatch(/\/api\/v1\/extensions$/);
    expect(init.headers).toMatchObject({ Authorization: "Bearer session-token", "X-Company-Id": "11" });
  });

  it("counts every module as on while the extensions cannot be read", async () => {
    const fetchMock = vi.fn(async () => Response.json({ error: "Down for maintenance." }, { status: 503 }));
    vi.stubGlobal("fetch", fetchMock);
    const { result } = renderModules();

    await waitFor(() => expect(fetchMock).toHaveBeenCalled());
    expect(result.current.isEnabled("budgeting")).toBe(true);
    expect(result.current.isEnabled("crm")).toBe(true);
  });

  it("keeps a module's data parts off until the extensions answered", async () => {
    let answer: (response: Response) => void = () => {};
    vi.stubGlobal(
      "fetch",
      vi.fn(() => new Promise<Response>((resolve) => (answer = resolve))),
    );
    const { result } = renderModules();

    expect(result.current.isEnabled("inventory")).toBe(true);
    expect(result.current.isKnownOn("inventory")).toBe(false);
    answer(Response.json(extensions));
    await waitFor(() => expect(result.current.isEnabled("budgeting")).toBe(false));
    expect(result.current.isKnownOn("inventory")).toBe(false);
    expect(result.current.isKnownOn("crm")).toBe(true);
  });

  it("counts a module's data parts as on when the extensions cannot be read", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json({ error: "Down for maintenance." }, { status: 503 })),
    );
    const { result } = renderModules();

    await waitFor(() => expect(result.current.isKnownOn("inventory")).toBe(true));
  });
});

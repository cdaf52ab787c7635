import { QueryClient, QueryClientProvider, useQuery } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import { http, HttpResponse, type JsonBodyType } from "msw";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../test/mswServer";

/**
 * A save made in one view of a record makes another view of it, open beside it, load again:
 * the views share the record's key root and the save invalidates it. Each case opens the other
 * view, saves, and counts the view's reads at the service.
 */

const server = startMswServer();

type Save = { mutateAsync: (variables: never) => Promise<unknown> };

type ViewCase = {
  name: string;
  /** The view that must load again (its hook), the path it reads and the service's answer. */
  view: () => Promise<() => { isSuccess: boolean }>;
  read: { path: string; answer: JsonBodyType };
  /** The save, made from another view: its hook, its variables and the path it writes to. */
  save: () => Promise<() => Save>;
  variables: unknown;
  write: { method: "post" | "put" | "patch"; path: string; answer?: JsonBodyType };
};

const cases: ViewCase[] = [
  {
    name: "an e-mail sent from a document reloads the document's history",
    view: async () => {
      const { documentHistoryQuery } = await import("../documents/api/history");
      return () => useQuery(documentHistoryQuery("7", "invoice"));
    },
    read: { path: "/api/v1/documents/7/history", answer: { events: [] } },
    save: async () => {
      const { useSendDocumentEmail } = await import("../documents/api/documentActions");
      return () => useSendDocumentEmail("invoice", "7");
    },
    variables: { to: "client@example.com", subject: "Invoice", body: "<p>Attached.</p>" },
    write: { method: "post", path: "/api/v1/documents/7/email" },
  },
  {
    name: "a document's workflow status reloads the credit note's invoice picker",
    view: async () => {
      const { sourceDocumentsQuery } = await import("../documents/api/sourceDocuments");
      return () => useQuery(sourceDocumentsQuery("invoice", ""));
    },
    read: { path: "/api/v1/documents", answer: { rows: [] } },
    save: async () => {
      const { useSetWorkflowStatus } = await import("../documents/api/documentStatus");
      return () => useSetWorkflowStatus("7");
    },
    variables: { documentType: "invoice", workflowStatus: "Sent", remark: null, tags: null },
    write: { method: "patch", path: "/api/v1/documents/7/workflow-status" },
  },
  {
    name: "a contact saved in its editor reloads the contact pickers",
    view: async () => {
      const { contactSearchQuery } = await import("../shared/accounts/contactSearch");
      return () => useQuery(contactSearchQuery("Lee"));
    },
    read: { path: "/api/v1/contacts", answer: { rows: [] } },
    save: async () => {
      const { useSaveContact } = await import("../accounts/api/contacts");
      return () => useSaveContact("7");
    },
    variables: { firstName: "Ann", lastName: "Lee", isPrimary: false },
    write: { method: "put", path: "/api/v1/contacts/7" },
  },
  {
    name: "a lead saved in its editor reloads the leads of every status",
    view: async () => {
      const { leadsQuery } = await import("../crm/api/leads");
      return () => useQuery(leadsQuery("new"));
    },
    read: { path: "/api/v1/crm/leads", answer: { leads: [] } },
    save: async () => {
      const { useSaveLead } = await import("../crm/api/leads");
      return () => useSaveLead();
    },
    variables: { id: "7", body: { lastName: "Lee", status: "working" } },
    write: { method: "put", path: "/api/v1/crm/leads/7" },
  },
  {
    name: "a lead converted reloads the contact list, which holds its new contact",
    view: async () => {
      const { contactListQuery } = await import("../accounts/api/contacts");
      return () =>
        useQuery(
          contactListQuery({
            page: 1,
            pageSize: 25,
            sort: "lastName",
            direction: "asc",
            search: "",
            searchFields: [],
          }),
        );
    },
    read: {
      path: "/api/v1/contacts",
      answer: { rows: [], pagination: { page: 1, pageSize: 25, total: 0 } },
    },
    save: async () => {
      const { useConvertLead } = await import("../crm/api/leads");
      return () => useConvertLead();
    },
    variables: { id: "7", body: { opportunityName: "", opportunityAmount: "", pipelineId: null } },
    write: {
      method: "post",
      path: "/api/v1/crm/leads/7/convert",
      answer: { adoptedExistingAccount: false, accountName: "Lee" },
    },
  },
  {
    name: "an employee saved reloads the employees a contract can be made for",
    view: async () => {
      const { contractFormOptionsQuery } = await import("../projects/hr/api/contracts");
      return () => useQuery(contractFormOptionsQuery());
    },
    read: { path: "/api/v1/hrm/contracts/form-options", answer: { employees: [] } },
    save: async () => {
      const { useSaveEmployee } = await import("../projects/hr/api/people");
      return () => useSaveEmployee();
    },
    variables: {
      id: "7",
      body: { employeeNumber: "E-7", employmentType: "full_time", departmentId: null, status: "active" },
    },
    write: { method: "put", path: "/api/v1/hrm/employees/7", answer: { id: 7 } },
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
});

describe("a save in one view of a record", () => {
  for (const viewCase of cases)
    it(viewCase.name, async () => {
      let reads = 0;
      server.use(
        http.get(`${testApiOrigin}${viewCase.read.path}`, () => {
          reads += 1;
          return HttpResponse.json(viewCase.read.answer);
        }),
        http[viewCase.write.method](`${testApiOrigin}${viewCase.write.path}`, () =>
          HttpResponse.json(viewCase.write.answer ?? {}),
        ),
      );
      const useSave = await viewCase.save();
      const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: 60_000 } } });
      const wrapper = ({ children }: { children: ReactNode }) => (
        <QueryClientProvider client={client}>{children}</QueryClientProvider>
      );
      const useView = await viewCase.view();
      const { result } = renderHook(() => ({ shown: useView(), save: useSave() }), { wrapper });
      await waitFor(() => expect(result.current.shown.isSuccess).toBe(true));
      expect(reads).toBe(1);

      await act(() => result.current.save.mutateAsync(viewCase.variables as never));
      await waitFor(() => expect(reads, "the other view loads again").toBe(2));
    });
});

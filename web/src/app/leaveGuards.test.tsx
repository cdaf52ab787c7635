import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse, type JsonBodyType } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { newProductReads, sampleProfile } from "../test/editorFixtures";
import { startMswServer, testApiOrigin } from "../test/mswServer";

/** Editors that are pages ask before what was typed in them is left unsaved. */

const server = startMswServer();
// Whole editor pages drawn one after another: a limit that holds on a loaded two-core machine.
vi.setConfig({ testTimeout: 60_000 });

type GuardCase = {
  name: string;
  reads?: Record<string, JsonBodyType>;
  open: () => Promise<ReactElement>;
  /** A field of the editor to type in, or a switch to turn. */
  field: string | RegExp;
  kind?: "text" | "switch";
  /** The route the editor reads its parameters from. */
  route?: { path: string; at: string };
};

const mailSettings = (kind: "mailing" | "notification", field: string) => ({
  reads: { [`/api/v1/${kind}-settings`]: { settings: {} } },
  field,
  kind: "switch" as const,
});

const cases: GuardCase[] = [
  {
    name: "the personal details",
    open: async () => {
      const { PersonalDetailsForm } = await import("../foundation/account/PersonalDetailsForm");
      return <PersonalDetailsForm profile={sampleProfile} />;
    },
    field: "Job title",
  },
  {
    name: "a new product",
    reads: newProductReads,
    open: async () => {
      const { ProductCreatePage } = await import("../products/products/ProductCreatePage");
      return <ProductCreatePage manualNumber={false} />;
    },
    field: /Product name/,
  },
  {
    name: "the company information",
    reads: { "/api/v1/company-information": { values: { name: "Acme Ltd" } } },
    open: async () => {
      const { CompanyInformationForm } =
        await import("../settings/companyInformation/CompanyInformationForm");
      return <CompanyInformationForm />;
    },
    field: "Company name",
  },
  {
    name: "the company settings",
    reads: { "/api/v1/company-settings": { values: {} } },
    open: async () => {
      const { CompanySettingsForm } = await import("../settings/companySettings/CompanySettingsForm");
      return <CompanySettingsForm section="general" />;
    },
    field: "Show a Reports menu",
    kind: "switch",
  },
  {
    name: "the preferences",
    reads: { "/api/v1/me/settings": { values: {}, options: {} } },
    open: async () => {
      const { PreferencesForm } = await import("../foundation/account/PreferencesForm");
      return <PreferencesForm />;
    },
    field: "Show table totals",
    kind: "switch",
  },
  {
    name: "the mailing settings",
    ...mailSettings("mailing", "Invoices"),
    open: async () => {
      const { MailingSettingsPage } = await import("../settings/mail/MailingSettingsPage");
      return <MailingSettingsPage />;
    },
  },
  {
    name: "the notification settings",
    ...mailSettings("notification", "Email delivered"),
    open: async () => {
      const { NotificationSettingsPage } = await import("../settings/mail/NotificationSettingsPage");
      return <NotificationSettingsPage />;
    },
  },
  {
    name: "the e-mail server",
    reads: { "/api/v1/email-server": { server: { mailServerProvider: "custom" } } },
    open: async () => {
      const { EmailServerPage } = await import("../settings/mail/EmailServerPage");
      return <EmailServerPage />;
    },
    field: "Host",
  },
  {
    name: "the copies of sent e-mails",
    reads: { "/api/v1/email-preferences/bcc": { values: {}, docTypes: { invoice: "Invoice" } } },
    open: async () => {
      const { EmailCopiesPage } = await import("../settings/mail/EmailCopiesPage");
      return <EmailCopiesPage kind="bcc" />;
    },
    field: "Enabled Invoice",
    kind: "switch",
  },
  {
    name: "an integration's settings",
    reads: {
      "/api/v1/integration-connectors/jira": {
        integrationType: "jira",
        label: "Jira",
        isActive: false,
        isValidated: true,
        config: {},
      },
      "/api/v1/extensions": { integrations: [] },
    },
    open: async () => {
      const { IntegrationConnectorForm } = await import("../settings/integrations/IntegrationConnectorForm");
      return <IntegrationConnectorForm />;
    },
    route: { path: "/settings/integrations/$type", at: "/settings/integrations/jira" },
    field: "Active",
    kind: "switch",
  },
  {
    name: "a new company user",
    reads: { "/api/v1/company-users/form-options": { permissionMatrix: [] } },
    open: async () => {
      const { CreateCompanyUserPage } = await import("../settings/users/CreateCompanyUserPage");
      return <CreateCompanyUserPage />;
    },
    field: /Email/,
  },
  {
    name: "a new delivery term",
    reads: { "/api/v1/delivery-terms/form-options": {} },
    open: async () => {
      const { TermCreatePage } = await import("../documents/settings/terms/TermFormPages");
      const { deliveryTermKind } = await import("../documents/settings/terms/termKinds");
      return <TermCreatePage kind={deliveryTermKind} />;
    },
    field: /^Name/,
  },
  {
    name: "a register's settings",
    reads: {
      "/api/v1/pos/registers/3/settings": {
        register: { name: "Front desk", code: "R1", kind: null },
        settings: { showProductImages: false },
        options: {},
      },
    },
    open: async () => {
      const { RegisterSettingsPage } = await import("../pos/settings/RegisterSettingsPage");
      return <RegisterSettingsPage />;
    },
    route: { path: "/pos/settings/$registerId", at: "/pos/settings/3" },
    field: "Show product pictures on the POS",
    kind: "switch",
  },
  {
    name: "the quick company set-up",
    reads: { "/api/v1/company-information": { values: { name: "Acme Ltd" } } },
    open: async () => {
      const { QuickSetupPage } = await import("../settings/quickSetup/QuickSetupPage");
      return <QuickSetupPage />;
    },
    field: "Company name",
  },
  {
    name: "a new administration",
    reads: { "/api/v1/company-administrations/options": {} },
    open: async () => {
      const { CreateSubCompanyPage } = await import("../settings/subCompanies/CreateSubCompanyPage");
      return <CreateSubCompanyPage />;
    },
    field: /^First name/,
  },
  {
    name: "a new support ticket",
    reads: { "/api/v1/helpdesk/form-options": {} },
    open: async () => {
      const { NewTicketPage } = await import("../settings/support/NewTicketPage");
      return <NewTicketPage />;
    },
    field: /^Title/,
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  server.use(http.get(`${testApiOrigin}/api/v1/me/settings`, () => HttpResponse.json({}, { status: 404 })));
});

/** Opens the case's editor as the app holds it, with the confirmation answered no, and changes it. */
async function openAndChange(guardCase: GuardCase, typed: string) {
  server.use(
    ...Object.entries(guardCase.reads ?? {}).map(([path, answer]) =>
      http.get(`${testApiOrigin}${path}`, () => HttpResponse.json(answer)),
    ),
  );
  const { renderInApp } = await import("../test/renderInApp");
  const { router } = await renderInApp(await guardCase.open(), guardCase.route);
  const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
  const field = await screen.findByLabelText(guardCase.field);
  if (guardCase.kind === "switch") fireEvent.click(field);
  else fireEvent.change(field, { target: { value: typed } });
  return { router, confirm };
}

describe("the leave guard of an editor page", () => {
  for (const guardCase of cases)
    it(`asks before changes to ${guardCase.name} that are not saved are left, and stays on a no`, async () => {
      const { confirm } = await openAndChange(guardCase, "Typed");

      await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
      expect(confirm).toHaveBeenCalledWith("You have changes that are not saved. Leave this page anyway?");
      if (guardCase.kind === "switch") expect(screen.getByLabelText(guardCase.field)).toBeChecked();
      else expect(screen.getByLabelText(guardCase.field)).toHaveValue("Typed");
      expect(screen.queryByText("Other page")).toBeNull();
    });

  const saveCases: Array<{
    name: string;
    save: string;
    write: { method: "post" | "put"; path: string; answer: JsonBodyType };
    /** What shows once the save is done: the page it moved on to, or the page's own word. */
    done: { path: string } | { text: string };
  }> = [
    {
      name: "a new product",
      save: "Save product",
      write: { method: "post", path: "/api/v1/products", answer: { id: 9 } },
      done: { path: "/product/edit/9" },
    },
    {
      name: "a new delivery term",
      save: "Create delivery term",
      write: { method: "post", path: "/api/v1/delivery-terms", answer: { id: 4 } },
      done: { path: "/settings/delivery-terms" },
    },
    {
      name: "the mailing settings",
      save: "Save",
      write: { method: "put", path: "/api/v1/mailing-settings", answer: {} },
      done: { text: "Saved successfully." },
    },
  ];
  for (const saveCase of saveCases)
    it(`lets ${saveCase.name} be left without asking once saved`, async () => {
      const [guardCase] = cases.filter((candidate) => candidate.name === saveCase.name);
      if (guardCase === undefined) throw new Error(`no case named ${saveCase.name}`);
      server.use(
        http[saveCase.write.method](`${testApiOrigin}${saveCase.write.path}`, () =>
          HttpResponse.json(saveCase.write.answer),
        ),
      );
      const { router, confirm } = await openAndChange(guardCase, "Desk lamp");

      fireEvent.click(screen.getByRole("button", { name: saveCase.save }));
      const { done } = saveCase;
      if ("path" in done) await waitFor(() => expect(router.state.location.pathname).toBe(done.path));
      else await screen.findByText(done.text);
      await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
      expect(screen.getByText("Other page")).toBeInTheDocument();
      expect(confirm).not.toHaveBeenCalled();
    });
});

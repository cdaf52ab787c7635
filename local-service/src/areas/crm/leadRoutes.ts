import { z } from "zod";
import { readBody } from "../../http/body.js";
import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { addAccount, liveAccounts } from "../accounts/store.js";
import { contact } from "../contacts/store.js";
import { addContact } from "../contacts/store.js";
import {
  addLead,
  emailKey,
  findLead,
  findLeadByEmail,
  leadStatuses,
  liveLeads,
  rescore,
  resetLeads,
  type StoredLead,
} from "./leadStore.js";
import { addOpportunity, allPipelines, findPipeline, isoDay } from "./pipelineStore.js";

/** The path of the company's public lead endpoint; the token names the company. */
export const WEB_LEAD_TOKEN = "wl-5d1e8f20c4b7";
export const WEB_LEAD_PATH = `/api/v1/public/web-leads/${WEB_LEAD_TOKEN}`;

const openStatuses = new Set(["new", "working", "qualified"]);
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

const optionalText = (max: number) =>
  z
    .string({ error: "Send a text." })
    .max(max, { error: `Keep it to ${max} characters.` })
    .nullish()
    .transform((value) => (value === undefined ? undefined : value?.trim() ? value.trim() : null));
const email = optionalText(254).refine((value) => value == null || emailPattern.test(value), {
  error: "Enter a valid e-mail address.",
});

const leadBody = z.object({
  firstName: optionalText(100),
  lastName: optionalText(100),
  company: optionalText(200),
  email,
  phone: optionalText(50),
  source: optionalText(50),
  notes: optionalText(5000),
  score: z
    .number({ error: "Enter a score from 0 to 100." })
    .int({ error: "Enter a score from 0 to 100." })
    .min(0, { error: "Enter a score from 0 to 100." })
    .max(100, { error: "Enter a score from 0 to 100." })
    .optional(),
  scoreAuto: z.boolean().optional(),
  status: z
    .enum(["new", "working", "qualified", "unqualified"], { error: "Choose one of the lead statuses." })
    .optional(),
});
type LeadBody = z.output<typeof leadBody>;
const asForm = { status: 422, answer: "fieldTexts" } as const;

function displayName(lead: StoredLead): string {
  const name = [lead.firstName, lead.lastName].filter(Boolean).join(" ");
  return name || lead.company || lead.email || `Lead ${lead.id}`;
}

function shown(lead: StoredLead) {
  const { arrivals: _arrivals, lastArrivedOn: _lastArrivedOn, deleted: _deleted, ...rest } = lead;
  return { ...rest, displayName: displayName(lead), canConvert: lead.status !== "converted" };
}

function refuse(field: string, message: string): never {
  throw new RequestBodyError(422, message, { message, errors: { [field]: message } });
}

/** Applies a body's fields to a lead; a score pins it, `scoreAuto` hands it back to the scoring. */
function apply(lead: StoredLead, body: LeadBody): void {
  const { score, scoreAuto, ...fields } = body;
  for (const [key, value] of Object.entries(fields)) {
    if (value !== undefined) Object.assign(lead, { [key]: value });
  }
  if (scoreAuto === true) lead.scorePinned = false;
  else if (score !== undefined) {
    lead.scorePinned = true;
    lead.score = score;
    lead.scoreReasons = [];
  }
  rescore(lead);
}

function leadOf(context: RequestContext): StoredLead | null {
  const found = findLead(Number(context.params.id));
  if (!found) sendError(context.response, 404, "This lead no longer exists.");
  return found ?? null;
}

const accountByEmail = (address: string | null) => {
  const key = emailKey(address);
  return key === "" ? undefined : liveAccounts().find((account) => emailKey(account.email) === key);
};

const convertBody = z.object({
  opportunityName: z.string().nullish(),
  opportunityAmount: z.union([z.string(), z.number()]).nullish(),
  pipelineId: z.union([z.string(), z.number()]).nullish(),
});

const webLeadBody = z.object({
  firstName: optionalText(100),
  lastName: optionalText(100),
  company: optionalText(200),
  email: z
    .string({ error: "Enter your e-mail address." })
    .trim()
    .regex(emailPattern, { error: "Enter a valid e-mail address." }),
  phone: optionalText(50),
  message: optionalText(5000),
  website: z.string().nullish(),
});

export const crmLeads: RouteModule = {
  name: "crm-leads",
  reset: resetLeads,
  routes: [
    {
      method: "GET",
      path: "/api/v1/crm/leads",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const filter = context.url.searchParams.get("status") ?? "";
        const all = liveLeads();
        const counts = Object.fromEntries(
          leadStatuses.map((status) => [status, all.filter((stored) => stored.status === status).length]),
        );
        const leads = all
          .filter((stored) =>
            filter === "" ? openStatuses.has(stored.status) : filter === "all" || stored.status === filter,
          )
          .sort((a, b) => b.score - a.score || b.id - a.id)
          .map(shown);
        sendJson(context.response, 200, { leads, counts });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/leads",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, leadBody, asForm);
        const created = addLead({});
        apply(created, body);
        sendJson(context.response, 201, shown(created));
      },
    },
    {
      method: "PUT",
      path: "/api/v1/crm/leads/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const found = leadOf(context);
        if (!found) return;
        const body = await readBody(context.request, leadBody, asForm);
        if (found.status === "converted")
          refuse("status", "This lead is converted and can no longer change.");
        apply(found, body);
        sendJson(context.response, 200, shown(found));
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/crm/leads/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const found = leadOf(context);
        if (!found) return;
        found.deleted = true;
        sendJson(context.response, 200, { success: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/leads/:id/convert",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const found = leadOf(context);
        if (!found) return;
        const body = await readBody(context.request, convertBody, asForm);
        if (found.status === "converted") refuse("body", "This lead is already converted.");
        const dealName = (body.opportunityName ?? "").trim();
        let amount = 0;
        let pipeline = undefined as ReturnType<typeof findPipeline>;
        if (dealName !== "") {
          const typed = String(body.opportunityAmount ?? "")
            .trim()
            .replace(/,/g, "");
          amount = typed === "" ? 0 : Number(typed);
          if (!Number.isFinite(amount) || amount < 0)
            refuse("opportunityAmount", "Enter the amount as a number.");
          pipeline = findPipeline(Number(body.pipelineId)) ?? allPipelines()[0];
          if (!pipeline || pipeline.stages.length === 0)
            refuse("pipelineId", "Choose a pipeline that has stages.");
        }
        const existing = accountByEmail(found.email);
        const account =
          existing ??
          addAccount({
            companyName: found.company ?? displayName(found),
            email: found.email,
            phoneOffice: found.phone,
            isCustomer: true,
            isSupplier: false,
            leadSource: found.source,
            description: found.notes,
          });
        if (!existing) {
          const {
            id: _id,
            createdOn: _createdOn,
            deleted: _deleted,
            isFavorite: _favorite,
            ...fields
          } = contact({
            id: 0,
            accountId: account.id,
            firstName: found.firstName,
            lastName: found.lastName ?? (found.firstName ? null : found.company),
            email: found.email,
            phoneOffice: found.phone,
            leadSource: found.source,
            isPrimary: true,
          });
          addContact(fields, isoDay(0));
        }
        if (pipeline) {
          const first = [...pipeline.stages].sort((a, b) => a.sequence - b.sequence)[0];
          if (first)
            addOpportunity({
              name: dealName,
              pipelineId: pipeline.id,
              stageId: first.id,
              amount,
              currency: null,
              expectedCloseDate: null,
              documentId: null,
              documentType: null,
              accountId: account.id,
            });
        }
        found.status = "converted";
        found.convertedAccountId = account.id;
        rescore(found);
        sendJson(context.response, 200, {
          adoptedExistingAccount: existing !== undefined,
          accountName: account.companyName,
          accountId: account.id,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/crm/web-lead-token",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { url: WEB_LEAD_PATH });
      },
    },
    {
      // Public: a website's form posts here without a session, from any origin.
      method: "POST",
      path: "/api/v1/public/web-leads/:token",
      handler: async (context) => {
        if (context.params.token !== WEB_LEAD_TOKEN) {
          sendError(context.response, 404, "Not found.");
          return;
        }
        const body = await readBody(context.request, webLeadBody, { ...asForm, limit: 64 * 1024 });
        const accepted = () => sendJson(context.response, 200, { received: true });
        // The hidden field is filled only by bots: answered as received, kept nowhere.
        if (body.website?.trim()) return accepted();
        if (
          liveAccounts().some(
            (account) => account.isCustomer && emailKey(account.email) === emailKey(body.email),
          )
        )
          return accepted();
        const { website: _website, message, ...fields } = body;
        const repeat = findLeadByEmail(body.email);
        if (repeat) {
          for (const [key, value] of Object.entries(fields)) {
            const current = repeat[key as keyof typeof fields];
            if (value && !current) Object.assign(repeat, { [key]: value });
          }
          if (message) repeat.notes = [repeat.notes, message].filter(Boolean).join("\n\n");
          repeat.arrivals += 1;
          repeat.lastArrivedOn = isoDay(0);
          rescore(repeat);
          return accepted();
        }
        const created = addLead({ ...fields, notes: message ?? null, source: "web" });
        rescore(created);
        accepted();
      },
    },
  ],
};

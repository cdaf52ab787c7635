import { z } from "zod";
import { readBody } from "../../http/body.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  mailing,
  newMailingId,
  resetMailing,
  sendCampaign,
  setFailingSends,
  type StoredCampaign,
  type StoredList,
  type StoredSubscriber,
} from "./mailingStore.js";

// Mailing lists, their subscribers and the campaigns sent to them.

const asForm = { status: 422, answer: "fieldTexts" } as const;
const today = () => new Date().toISOString().slice(0, 10);

const listShape: ListShape = {
  fields: { id: "number", name: "text", type: "enum", createdOn: "date" },
  searchable: ["name"],
  defaultSort: "createdOn",
};
const campaignShape: ListShape = {
  fields: { id: "number", name: "text", subject: "text", createdOn: "date" },
  searchable: ["name", "subject"],
  defaultSort: "createdOn",
};

const listBody = z.object({
  name: z
    .string({ error: "Enter the list's name." })
    .trim()
    .min(1, { error: "Enter the list's name." })
    .max(200, { error: "Keep the name to 200 characters." }),
  type: z.enum(["list", "segment"], { error: "Choose list or segment." }),
});

const optionalText = z
  .string()
  .nullish()
  .transform((value) => (value === undefined || value === null || value.trim() === "" ? null : value.trim()));
const subscriberBody = z.object({
  email: z.email({ error: "Enter a valid email address." }),
  firstName: optionalText,
  middleName: optionalText,
  lastName: optionalText,
  phone: optionalText,
  phoneAlternate: optionalText,
  whatsapp: optionalText,
  emailAlternate: z
    .union([z.email({ error: "Enter a valid email address." }), z.literal("")])
    .nullish()
    .transform((value) => value || null),
  facebook: optionalText,
  externalId: optionalText,
  street: optionalText,
  postalCode: optionalText,
  city: optionalText,
  state: optionalText,
  country: optionalText,
  subscriptionStatus: z.enum(["subscribed", "unsubscribed", "pending"]).default("subscribed"),
  internalDescription: optionalText,
  mailingLists: z.array(z.union([z.number(), z.string().regex(/^\d+$/)]).transform(Number)).default([]),
});

const required = (message: string) => z.string({ error: message }).trim().min(1, { error: message });
const campaignBody = z.object({
  name: required("Enter the campaign's name."),
  subject: required("Enter the email subject."),
  fromEmail: z.string().default(""),
  fromName: z.string().default(""),
  listId: z.string().default(""),
  emailDesignId: z.string().default(""),
  preHeader: z.string().max(200, { error: "Keep the preheader to 200 characters." }).default(""),
  schedule: z.string().default(""),
  status: z.string().default(""),
  scheduleTimezone: z.string().default(""),
  scheduleTime: z.string().default(""),
});

const countries = [
  { value: "NL", label: "Netherlands" },
  { value: "DE", label: "Germany" },
  { value: "GB", label: "United Kingdom" },
  { value: "US", label: "United States" },
];
const options = () => ({
  senderOptions: [
    { value: "news@demo-company.example", label: "news@demo-company.example" },
    { value: "office@demo-company.example", label: "office@demo-company.example" },
  ],
  listOptions: mailing.lists.map((list) => ({ value: String(list.id), label: list.name })),
  designOptions: [{ value: "1", label: "Monthly newsletter" }],
  scheduleOptions: [
    { value: "now", label: "Send now" },
    { value: "later", label: "Schedule" },
  ],
  statusOptions: [
    { value: "draft", label: "Draft" },
    { value: "ready", label: "Ready" },
    { value: "sent", label: "Sent" },
  ],
  timezoneOptions: [
    { value: "Europe/Amsterdam", label: "Europe/Amsterdam" },
    { value: "UTC", label: "UTC" },
  ],
});

function found<T>(context: RequestContext, value: T | undefined, message: string): T | null {
  if (value === undefined) sendError(context.response, 404, message);
  return value ?? null;
}
const listOf = (context: RequestContext, id = context.params.id) =>
  found(
    context,
    mailing.lists.find((list) => list.id === Number(id)),
    "This mailing list does not exist.",
  );
const campaignOf = (context: RequestContext) =>
  found(
    context,
    mailing.campaigns.find((campaign) => campaign.id === Number(context.params.id)),
    "This campaign does not exist.",
  );
const subscriberOf = (context: RequestContext, list: StoredList) =>
  found(
    context,
    mailing.subscribers.find(
      (subscriber) => subscriber.listId === list.id && subscriber.id === Number(context.params.contactId),
    ),
    "This contact is not on the list.",
  );

/** The subscriber with its lists as ids, as the client reads it. */
const asContact = ({ listId: _listId, ...subscriber }: StoredSubscriber) => ({
  ...subscriber,
  mailingLists: [...subscriber.mailingLists],
});

const duplicateEmail = (list: StoredList, email: string, except?: number) =>
  mailing.subscribers.some(
    (subscriber) =>
      subscriber.listId === list.id &&
      subscriber.id !== except &&
      subscriber.email.toLowerCase() === email.toLowerCase(),
  );
const emailTaken = (context: RequestContext) => {
  const message = "This address is already on the list.";
  sendJson(context.response, 422, { message, errors: { email: message } });
};

export const mailingArea: RouteModule = {
  name: "mailing",
  reset: resetMailing,
  routes: [
    {
      method: "GET",
      path: "/api/v1/mailing-lists",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const query = readListQuery(context.url, listShape);
        sendJson(context.response, 200, answerList(mailing.lists, query, listShape));
      },
    },
    {
      method: "POST",
      path: "/api/v1/mailing-lists",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, listBody, asForm);
        const created: StoredList = { id: newMailingId(), ...body, createdOn: today() };
        mailing.lists.push(created);
        sendJson(context.response, 201, created);
      },
    },
    {
      method: "PUT",
      path: "/api/v1/mailing-lists/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        if (!list) return;
        Object.assign(list, await readBody(context.request, listBody, asForm));
        sendJson(context.response, 200, list);
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/mailing-lists/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        if (!list) return;
        mailing.lists = mailing.lists.filter((candidate) => candidate !== list);
        mailing.subscribers = mailing.subscribers.filter((subscriber) => subscriber.listId !== list.id);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-list-contacts/form-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          countries,
          mailingLists: mailing.lists.map((list) => ({ value: String(list.id), label: list.name })),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-list-contacts/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        if (!list) return;
        sendJson(context.response, 200, {
          listName: list.name,
          contacts: mailing.subscribers.filter((subscriber) => subscriber.listId === list.id).map(asContact),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/mailing-list-contacts/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        if (!list) return;
        const body = await readBody(context.request, subscriberBody, asForm);
        if (duplicateEmail(list, body.email)) return emailTaken(context);
        const created: StoredSubscriber = {
          id: newMailingId(),
          listId: list.id,
          ...body,
          createdOn: today(),
        };
        mailing.subscribers.push(created);
        sendJson(context.response, 201, { contact: asContact(created) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-list-contacts/:id/:contactId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        const subscriber = list && subscriberOf(context, list);
        if (subscriber) sendJson(context.response, 200, { contact: asContact(subscriber) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/mailing-list-contacts/:id/:contactId",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        const subscriber = list && subscriberOf(context, list);
        if (!list || !subscriber) return;
        const body = await readBody(context.request, subscriberBody, asForm);
        if (duplicateEmail(list, body.email, subscriber.id)) return emailTaken(context);
        Object.assign(subscriber, body);
        sendJson(context.response, 200, { contact: asContact(subscriber) });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/mailing-list-contacts/:id/:contactId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOf(context);
        const subscriber = list && subscriberOf(context, list);
        if (!subscriber) return;
        mailing.subscribers = mailing.subscribers.filter((candidate) => candidate !== subscriber);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-message-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, options());
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-messages",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const query = readListQuery(context.url, campaignShape);
        sendJson(context.response, 200, answerList(mailing.campaigns, query, campaignShape));
      },
    },
    {
      method: "POST",
      path: "/api/v1/mailing-messages",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, campaignBody, asForm);
        const created: StoredCampaign = { id: newMailingId(), ...body, stats: null, createdOn: today() };
        mailing.campaigns.push(created);
        sendJson(context.response, 201, { message: created });
      },
    },
    {
      method: "GET",
      path: "/api/v1/mailing-messages/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const campaign = campaignOf(context);
        if (!campaign) return;
        const { stats: _stats, createdOn: _createdOn, ...message } = campaign;
        sendJson(context.response, 200, { message });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/mailing-messages/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const campaign = campaignOf(context);
        if (!campaign) return;
        Object.assign(campaign, await readBody(context.request, campaignBody, asForm));
        sendJson(context.response, 200, { message: campaign });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/mailing-messages/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const campaign = campaignOf(context);
        if (!campaign) return;
        mailing.campaigns = mailing.campaigns.filter((candidate) => candidate !== campaign);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/mailing-messages/:id/send",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const campaign = campaignOf(context);
        if (!campaign) return;
        if (!mailing.lists.some((list) => String(list.id) === campaign.listId))
          return sendError(context.response, 409, "Choose the list this campaign goes to before sending it.");
        sendJson(context.response, 200, sendCampaign(campaign));
      },
    },
    {
      method: "PUT",
      path: "/__test/mailing-send-failures",
      handler: async (context) => {
        const body = await readBody(context.request, z.object({ count: z.number().int().min(0) }));
        setFailingSends(body.count);
        sendJson(context.response, 200, { count: body.count });
      },
    },
  ],
};

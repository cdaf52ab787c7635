import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";

const id = z.union([z.number(), z.string()]).transform(String);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const pagination = z.object({
  page: z.coerce.number().catch(1),
  pageSize: z.coerce.number().catch(25),
  total: z.coerce.number().catch(0),
});
const option = z.object({
  value: z.union([z.string(), z.number()]).transform(String),
  label: z.string().catch(""),
});
const options = z.array(option).catch([]);

export type MailingListParams = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
};

const listQueryText = (params: MailingListParams) =>
  new URLSearchParams(Object.entries(params).map(([key, value]) => [key, String(value)])).toString();

// Mailing lists.

const mailingListRow = z.object({ id, name: text, type: text, createdOn: text });
export type MailingListRow = z.infer<typeof mailingListRow>;
const mailingListsSchema = z.object({ rows: z.array(mailingListRow), pagination });

// Subscribers.

const subscriberSchema = z.object({
  id,
  email: text,
  firstName: text,
  middleName: text,
  lastName: text,
  phone: text,
  phoneAlternate: text,
  whatsapp: text,
  emailAlternate: text,
  facebook: text,
  externalId: text,
  street: text,
  postalCode: text,
  city: text,
  state: text,
  country: text,
  subscriptionStatus: text,
  internalDescription: text,
  mailingLists: z.array(id).catch([]),
  createdOn: text,
});
export type Subscriber = z.infer<typeof subscriberSchema>;
const subscribersSchema = z.object({ listName: text, contacts: z.array(subscriberSchema) });
const subscriberAnswer = z.object({ contact: subscriberSchema });
const subscriberOptionsSchema = z.object({ countries: options, mailingLists: options });

// Campaigns.

const statsSchema = z
  .object({
    sent: z.coerce.number().catch(0),
    delivered: z.coerce.number().catch(0),
    opened: z.coerce.number().catch(0),
    clicked: z.coerce.number().catch(0),
    bounced: z.coerce.number().catch(0),
    unsubscribed: z.coerce.number().catch(0),
  })
  .nullish()
  .transform((value) => value ?? null);
export type CampaignStats = NonNullable<z.infer<typeof statsSchema>>;

const optionValue = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? "" : String(value)));
const campaignFields = {
  name: optionValue,
  subject: optionValue,
  fromEmail: optionValue,
  fromName: optionValue,
  listId: optionValue,
  emailDesignId: optionValue,
  preHeader: optionValue,
  schedule: optionValue,
  status: optionValue,
  scheduleTimezone: optionValue,
  scheduleTime: optionValue,
};
const campaignRow = z.object({ id, ...campaignFields, stats: statsSchema, createdOn: text });
export type CampaignRow = z.infer<typeof campaignRow>;
const campaignsSchema = z.object({ rows: z.array(campaignRow), pagination });
const campaignAnswer = z.object({ message: z.object(campaignFields) });
export type CampaignForm = z.infer<typeof campaignAnswer>["message"];
const campaignOptionsSchema = z.object({
  senderOptions: options,
  listOptions: options,
  designOptions: options,
  scheduleOptions: options,
  statusOptions: options,
  timezoneOptions: options,
});
const sendAnswer = z.object({ sent: z.coerce.number().catch(0), failed: z.coerce.number().catch(0) });

export const mailingKeys = {
  lists: ["mailing-lists"] as const,
  subscribers: ["mailing-list-contacts"] as const,
  subscriber: ["mailing-list-contact"] as const,
  subscriberOptions: ["mailing-list-contact-options"] as const,
  campaigns: ["mailing-messages"] as const,
  campaign: ["mailing-message"] as const,
  campaignOptions: ["mailing-message-options"] as const,
};

export const mailingListsQuery = (params: MailingListParams) =>
  queryOptions({
    queryKey: [
      ...mailingKeys.lists,
      params.page,
      params.pageSize,
      params.sort,
      params.direction,
      params.search,
    ],
    queryFn: () => getJson(`/api/v1/mailing-lists?${listQueryText(params)}`, mailingListsSchema),
  });

export const subscribersQuery = (listId: string) =>
  queryOptions({
    queryKey: [...mailingKeys.subscribers, listId],
    queryFn: () => getJson(`/api/v1/mailing-list-contacts/${encodeURIComponent(listId)}`, subscribersSchema),
  });

export const subscriberQuery = (listId: string, contactId: string) =>
  queryOptions({
    queryKey: [...mailingKeys.subscriber, listId, contactId],
    queryFn: () =>
      getJson(
        `/api/v1/mailing-list-contacts/${encodeURIComponent(listId)}/${encodeURIComponent(contactId)}`,
        subscriberAnswer,
      ).then((answer) => answer.contact),
  });

export const subscriberOptionsQuery = () =>
  queryOptions({
    queryKey: mailingKeys.subscriberOptions,
    queryFn: () => getJson("/api/v1/mailing-list-contacts/form-options", subscriberOptionsSchema),
  });

export const campaignsQuery = (params: MailingListParams) =>
  queryOptions({
    queryKey: [
      ...mailingKeys.campaigns,
      params.page,
      params.pageSize,
      params.sort,
      params.direction,
      params.search,
    ],
    queryFn: () => getJson(`/api/v1/mailing-messages?${listQueryText(params)}`, campaignsSchema),
  });

export const campaignQuery = (campaignId: string) =>
  queryOptions({
    queryKey: [...mailingKeys.campaign, campaignId],
    queryFn: () =>
      getJson(`/api/v1/mailing-messages/${encodeURIComponent(campaignId)}`, campaignAnswer).then(
        (answer) => answer.message,
      ),
  });

export const campaignOptionsQuery = () =>
  queryOptions({
    queryKey: mailingKeys.campaignOptions,
    queryFn: () => getJson("/api/v1/mailing-message-options", campaignOptionsSchema),
  });

const anyAnswer = z.unknown();

export function useSaveMailingList() {
  return useInvalidatingMutation({
    mutationFn: ({ listId, body }: { listId: string | null; body: { name: string; type: string } }) =>
      listId === null
        ? writeWithFieldErrors("POST", "/api/v1/mailing-lists", body, anyAnswer)
        : writeWithFieldErrors("PUT", `/api/v1/mailing-lists/${encodeURIComponent(listId)}`, body, anyAnswer),
    invalidates: () => [
      mailingKeys.lists,
      mailingKeys.subscribers,
      mailingKeys.subscriberOptions,
      mailingKeys.campaignOptions,
    ],
  });
}

export function useDeleteMailingList() {
  return useInvalidatingMutation({
    mutationFn: (listId: string) =>
      writeJson("DELETE", `/api/v1/mailing-lists/${encodeURIComponent(listId)}`, undefined, anyAnswer),
    invalidates: () => [mailingKeys.lists, mailingKeys.subscriberOptions, mailingKeys.campaignOptions],
  });
}

export type SubscriberBody = Record<string, string | string[] | null>;

const subscriberPath = (listId: string, contactId?: string) =>
  `/api/v1/mailing-list-contacts/${encodeURIComponent(listId)}${contactId ? `/${encodeURIComponent(contactId)}` : ""}`;

export function useSaveSubscriber(listId: string) {
  return useInvalidatingMutation({
    mutationFn: ({ contactId, body }: { contactId: string | null; body: SubscriberBody }) =>
      contactId === null
        ? writeWithFieldErrors("POST", subscriberPath(listId), body, anyAnswer)
        : writeWithFieldErrors("PUT", subscriberPath(listId, contactId), body, anyAnswer),
    invalidates: () => [mailingKeys.subscribers, mailingKeys.subscriber],
  });
}

export function useDeleteSubscriber(listId: string) {
  return useInvalidatingMutation({
    mutationFn: (contactId: string) =>
      writeJson("DELETE", subscriberPath(listId, contactId), undefined, anyAnswer),
    invalidates: () => [mailingKeys.subscribers],
  });
}

export function useSaveCampaign() {
  return useInvalidatingMutation({
    mutationFn: ({ campaignId, body }: { campaignId: string | null; body: CampaignForm }) =>
      campaignId === null
        ? writeWithFieldErrors("POST", "/api/v1/mailing-messages", body, anyAnswer)
        : writeWithFieldErrors(
            "PUT",
            `/api/v1/mailing-messages/${encodeURIComponent(campaignId)}`,
            body,
            anyAnswer,
          ),
    invalidates: () => [mailingKeys.campaigns, mailingKeys.campaign],
  });
}

export function useDeleteCampaign() {
  return useInvalidatingMutation({
    mutationFn: (campaignId: string) =>
      writeJson("DELETE", `/api/v1/mailing-messages/${encodeURIComponent(campaignId)}`, undefined, anyAnswer),
    invalidates: () => [mailingKeys.campaigns],
  });
}

export function useSendCampaign() {
  return useInvalidatingMutation({
    mutationFn: (campaignId: string) =>
      writeJson("POST", `/api/v1/mailing-messages/${encodeURIComponent(campaignId)}/send`, {}, sendAnswer),
    invalidates: () => [mailingKeys.campaigns],
  });
}

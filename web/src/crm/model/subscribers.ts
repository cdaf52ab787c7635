import type { Subscriber, SubscriberBody } from "../api/mailing";

export const subscriberTextFields = [
  "email",
  "firstName",
  "middleName",
  "lastName",
  "phone",
  "phoneAlternate",
  "whatsapp",
  "emailAlternate",
  "facebook",
  "externalId",
  "street",
  "postalCode",
  "city",
  "country",
  "internalDescription",
] as const;
export type SubscriberTextField = (typeof subscriberTextFields)[number];

export type SubscriberForm = Record<SubscriberTextField, string> & {
  subscriptionStatus: string;
  mailingLists: string[];
};

export const emptySubscriberForm: SubscriberForm = {
  ...(Object.fromEntries(subscriberTextFields.map((field) => [field, ""])) as Record<
    SubscriberTextField,
    string
  >),
  subscriptionStatus: "subscribed",
  mailingLists: [],
};

export function subscriberToForm(subscriber: Subscriber): SubscriberForm {
  const texts = Object.fromEntries(subscriberTextFields.map((field) => [field, subscriber[field] ?? ""]));
  return {
    ...(texts as Record<SubscriberTextField, string>),
    subscriptionStatus: subscriber.subscriptionStatus || "subscribed",
    mailingLists: subscriber.mailingLists,
  };
}

/** What the service is sent: every field, empty texts as null. */
export function subscriberPayload(form: SubscriberForm): SubscriberBody {
  const texts = Object.fromEntries(
    subscriberTextFields.map((field) => [field, form[field].trim() === "" ? null : form[field]]),
  );
  return { ...texts, subscriptionStatus: form.subscriptionStatus, mailingLists: form.mailingLists };
}

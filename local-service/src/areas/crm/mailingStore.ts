// E-mail marketing: mailing lists with their subscribers, and the campaigns sent to them.

export type StoredList = { id: number; name: string; type: "list" | "segment"; createdOn: string };

export type StoredSubscriber = {
  id: number;
  listId: number;
  email: string;
  firstName: string | null;
  middleName: string | null;
  lastName: string | null;
  phone: string | null;
  phoneAlternate: string | null;
  whatsapp: string | null;
  emailAlternate: string | null;
  facebook: string | null;
  externalId: string | null;
  street: string | null;
  postalCode: string | null;
  city: string | null;
  state: string | null;
  country: string | null;
  subscriptionStatus: "subscribed" | "unsubscribed" | "pending";
  internalDescription: string | null;
  /** Further lists the subscriber belongs to. */
  mailingLists: number[];
  createdOn: string;
};

export type CampaignStats = {
  sent: number;
  delivered: number;
  opened: number;
  clicked: number;
  bounced: number;
  unsubscribed: number;
};

export type StoredCampaign = {
  id: number;
  name: string;
  subject: string;
  fromEmail: string;
  fromName: string;
  listId: string;
  emailDesignId: string;
  preHeader: string;
  schedule: string;
  status: string;
  scheduleTimezone: string;
  scheduleTime: string;
  stats: CampaignStats | null;
  createdOn: string;
};

const blankSubscriber = {
  firstName: null,
  middleName: null,
  lastName: null,
  phone: null,
  phoneAlternate: null,
  whatsapp: null,
  emailAlternate: null,
  facebook: null,
  externalId: null,
  street: null,
  postalCode: null,
  city: null,
  state: null,
  country: null,
  internalDescription: null,
};

function seed() {
  const lists: StoredList[] = [
    { id: 1, name: "Newsletter", type: "list", createdOn: "2026-01-10" },
    { id: 2, name: "Trade fair leads", type: "segment", createdOn: "2026-02-02" },
  ];
  const subscribers: StoredSubscriber[] = [];
  for (let index = 1; index <= 102; index++) {
    subscribers.push({
      ...blankSubscriber,
      id: index,
      listId: 1,
      email: `reader${index}@example.com`,
      firstName: `Reader`,
      lastName: String(index),
      city: index % 2 === 0 ? "Utrecht" : null,
      subscriptionStatus: index === 101 ? "unsubscribed" : index === 102 ? "pending" : "subscribed",
      mailingLists: [],
      createdOn: "2026-01-15",
    });
  }
  subscribers.push({
    ...blankSubscriber,
    id: 103,
    listId: 2,
    email: "visitor@fair.example",
    firstName: "Fair",
    lastName: "Visitor",
    subscriptionStatus: "subscribed",
    mailingLists: [],
    createdOn: "2026-02-03",
  });
  const campaigns: StoredCampaign[] = [
    {
      id: 1,
      name: "Spring newsletter",
      subject: "What is new this spring",
      fromEmail: "news@demo-company.example",
      fromName: "Demo Company",
      listId: "1",
      emailDesignId: "1",
      preHeader: "Three new products",
      schedule: "now",
      status: "sent",
      scheduleTimezone: "Europe/Amsterdam",
      scheduleTime: "",
      stats: { sent: 100, delivered: 98, opened: 40, clicked: 12, bounced: 2, unsubscribed: 1 },
      createdOn: "2026-03-01",
    },
    {
      id: 2,
      name: "Summer sale",
      subject: "Summer sal: 20% off",
      fromEmail: "news@demo-company.example",
      fromName: "Demo Company",
      listId: "1",
      emailDesignId: "1",
      preHeader: "",
      schedule: "now",
      status: "draft",
      scheduleTimezone: "",
      scheduleTime: "",
      stats: null,
      createdOn: "2026-05-20",
    },
  ];
  return { lists, subscribers, campaigns };
}

// Replaced whole on reset, so that no seed object outlives it.
export const mailing = seed();
let nextId = 1000;
let failingSends = 0;

export function resetMailing(): void {
  Object.assign(mailing, seed());
  nextId = 1000;
  failingSends = 0;
}

export const newMailingId = () => ++nextId;

/** Makes the next campaign sends fail for this many recipients (a test control). */
export function setFailingSends(count: number): void {
  failingSends = count;
}

/** Sends a campaign to the list's subscribed contacts; answers how many went out and how many failed. */
export function sendCampaign(campaign: StoredCampaign): { sent: number; failed: number } {
  const listId = Number(campaign.listId);
  const recipients = mailing.subscribers.filter(
    (subscriber) =>
      (subscriber.listId === listId || subscriber.mailingLists.includes(listId)) &&
      subscriber.subscriptionStatus === "subscribed",
  ).length;
  const failed = Math.min(failingSends, recipients);
  const sent = recipients - failed;
  campaign.status = "sent";
  campaign.stats = { sent, delivered: sent, opened: 0, clicked: 0, bounced: failed, unsubscribed: 0 };
  return { sent, failed };
}

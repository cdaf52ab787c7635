import { describe, expect, it } from "vitest";
import { emptySubscriberForm, subscriberPayload } from "./subscribers";

describe("subscriberPayload", () => {
  it("sends a subscriber with only an address with every other text as null, subscribed", () => {
    const body = subscriberPayload({ ...emptySubscriberForm, email: "ann@example.com", city: "  " });
    expect(body).toMatchObject({
      email: "ann@example.com",
      firstName: null,
      city: null,
      country: null,
      internalDescription: null,
      subscriptionStatus: "subscribed",
      mailingLists: [],
    });
    expect(Object.values(body).filter((value) => value === null)).toHaveLength(14);
  });
});

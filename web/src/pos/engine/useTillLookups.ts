import { useCallback } from "react";
import { tillApi } from "../protocol/tillApi";
import type { TillCustomer } from "../protocol/tillSchemas";
import { listQueuedOrders } from "../queue/orderQueue";
import { lessQueuedReturns } from "../returns/returnModel";
import { offlineMessages } from "./tillMessages";
import type { Attempt } from "./useTillAccess";

/** What the till asks the service while selling: customers and earlier sales. */
export function useTillLookups(attempt: Attempt) {
  const searchCustomers = useCallback(
    async (query: string) => {
      const answer = await attempt(() => tillApi.customers(query), offlineMessages.searchCustomers);
      return "error" in answer ? answer : { customers: answer.ok.customers };
    },
    [attempt],
  );
  const loadCustomer = useCallback(
    async (id: string | number) => {
      const answer = await attempt(() => tillApi.customer(id), offlineMessages.customer);
      return "error" in answer ? answer : { customer: answer.ok.customer };
    },
    [attempt],
  );
  const saveCustomer = useCallback(
    async (id: string | number, data: TillCustomer) => {
      const answer = await attempt(() => tillApi.updateCustomer(id, data), offlineMessages.customer);
      return "error" in answer ? answer : { customer: answer.ok.customer };
    },
    [attempt],
  );

  const lookupSale = useCallback(
    async (number: string) => {
      const answer = await attempt(() => tillApi.lookupSale(number), offlineMessages.lookupSale);
      if ("error" in answer) return answer;
      // Returns still waiting on this device are not yet counted by the service.
      const queued = (await listQueuedOrders().catch(() => [])).map((entry) => entry.order);
      return { order: answer.ok.order, returnable: lessQueuedReturns(answer.ok.returnable, queued) };
    },
    [attempt],
  );

  return { searchCustomers, loadCustomer, saveCustomer, lookupSale };
}

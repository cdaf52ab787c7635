/** What the till says when an operation needs the server and cannot reach it. */
export const offlineMessages = {
  signIn: "Signing in needs a connection. The cashier who is signed in can keep selling offline.",
  openShift: "Opening the register needs a connection.",
  searchCustomers:
    "Searching needs a connection. Type the customer in as a new one — they are added when the sale reaches the server.",
  customer: "Changing a customer needs a connection.",
  lookupSale:
    "Returning against a receipt needs a connection, to see what has already come back. Without one, return it without a receipt.",
  approve: "A manager's approval needs a connection.",
  xReport: "The report needs a connection.",
  cashMovement: "Cash in and out needs a connection, so the count at close knows about it.",
  closeShift: "Closing the register needs a connection, so every receipt is counted.",
} as const;

export const fallbackMessages = {
  signIn: "Could not sign in.",
  openShift: "Could not open the register.",
} as const;

export const neverReached =
  "This device has never reached the server. Connect it once so it can load the register and the products.";

/** The close's answer while receipts of this pairing have still not reached the server. */
export const unsentAtClose = (count: number) =>
  `${count} receipt(s) have not reached the server yet. Closing sends them first; it cannot close without them.`;

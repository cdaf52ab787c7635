// What other subsystems may use of the finance: the payment registration dialog (documents)
// and the ledger-account choices of a form (products, projects).
export { useLedgerAccountOptions } from "./ledger/options/useLedgerAccountOptions";

/** The payment registration dialog's code (its pickers and the e-mail's rich text editor), loaded
 * when the dialog first opens rather than with the importer's page. */
export const loadPaymentRegisterModal = () => import("./payments/PaymentRegisterModal");

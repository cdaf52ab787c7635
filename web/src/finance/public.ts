// What other subsystems may use of the finance: the payment registration dialog (documents)
// and the ledger-account choices of a form (products, projects).
export { useLedgerAccountOptions } from "./ledger/options/useLedgerAccountOptions";
export { PaymentRegisterDialog } from "./payments/PaymentRegisterDialog";

import type { AccountEdit } from "../../api/accountRecords";
import type { AccountEditForm } from "../../model/accountForm";

/** What every section of the account edit page gets. */
export type AccountSectionProps = {
  form: AccountEditForm;
  onChange: (update: (form: AccountEditForm) => AccountEditForm) => void;
  error: (path: string) => string | undefined;
  options: AccountEdit;
};

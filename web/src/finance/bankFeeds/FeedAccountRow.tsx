import { useTranslation } from "react-i18next";
import { Select, type SelectOption } from "../../foundation/ui/Select";
import { createNewChoice, feedAccountChoice, ignoreChoice } from "../model/feedAccounts";
import type { FeedAccount } from "./api/bankFeeds";

export type FeedAccountRowProps = {
  account: FeedAccount;
  bankAccounts: { id: string; label: string }[];
  disabled: boolean;
  onChoose: (choice: string) => void;
};

/** One of a bank's accounts with where its transactions go. */
export function FeedAccountRow({ account, bankAccounts, disabled, onChoose }: FeedAccountRowProps) {
  const { t } = useTranslation();
  const options: SelectOption[] = [
    {
      value: createNewChoice,
      label: t("label.create_bank_account_for_it", "Create a new bank account for it"),
    },
    { value: ignoreChoice, label: t("label.dont_bring_account_in", "Don't bring this account in") },
    ...bankAccounts.map((bankAccount) => ({ value: bankAccount.id, label: bankAccount.label })),
  ];
  const choice = feedAccountChoice(account);
  const inputId = `feed-account-${account.id}`;
  const kind = [account.type, account.subtype].filter((part) => part !== null && part !== "").join(" · ");
  return (
    <div className="row g-2 align-items-center py-2 border-top" data-feed-account={account.id}>
      <div className="col-12 col-md-5">
        <div className="fw-medium">
          {account.name}
          {account.mask ? ` ••${account.mask}` : ""}
        </div>
        {kind !== "" ? <div className="small text-body-secondary">{kind}</div> : null}
      </div>
      <div className="col-12 col-md-7">
        <label className="form-label small mb-1" htmlFor={inputId}>
          {t("label.where_do_transactions_go", "Where do its transactions go?")}
        </label>
        <Select
          inputId={inputId}
          options={options}
          value={options.find((option) => option.value === choice) ?? null}
          isClearable={false}
          isDisabled={disabled}
          placeholder={t("label.choose", "Choose…")}
          onChange={(option) => {
            if (option !== null && option.value !== choice) onChoose(option.value);
          }}
        />
      </div>
    </div>
  );
}

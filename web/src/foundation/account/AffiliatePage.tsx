import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../navigation/PageHeader";
import { QueryView } from "../ui/QueryView";
import { affiliateQuery } from "./userAccountApi";

/** `/affiliate/`: how many people the user referred. */
export function AffiliatePage() {
  const { t } = useTranslation();
  const referrals = useQuery(affiliateQuery());
  return (
    <QueryView query={referrals}>
      {({ length: count }) => (
        <>
          <PageHeader title={t("label.referral_invite", { defaultValue: "Referral & invite" })} />
          <div className="card">
            <div className="card-body d-flex align-items-center gap-3">
              <i className="fa-solid fa-users" aria-hidden="true" />
              <span>{count === 0 ? "You have no referrals yet." : `${count} referral(s).`}</span>
            </div>
          </div>
        </>
      )}
    </QueryView>
  );
}

import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { practiceRequestsQuery, practicesQuery, sentPracticeInvitationsQuery } from "../api/companyAccess";
import { companyUserFormOptionsQuery } from "../api/companyUserFormOptions";
import { FirmInvitationsTab } from "./FirmInvitationsTab";
import { FirmsWithAccessTab } from "./FirmsWithAccessTab";
import { PracticeRequestsTab } from "./PracticeRequestsTab";

type Tab = "firms" | "requests" | "invitations";

/** The client side of accountant access: firms with access, their requests, and invitations sent. */
export function AccountantsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.accountants", { defaultValue: "Accountants" }));
  const [tab, setTab] = useState<Tab>("firms");
  const options = useQuery(companyUserFormOptionsQuery());
  const firms = useQuery(practicesQuery());
  const requests = useQuery(practiceRequestsQuery());
  const invitations = useQuery(sentPracticeInvitationsQuery());
  return (
    <>
      <p className="text-muted">
        {t("help.accountants_screen_lead", {
          defaultValue:
            "The accountant or bookkeeping firm you pay to look after your books. To add one of your own colleagues instead, use Users.",
        })}
      </p>
      <Tabs
        idPrefix="accountants"
        active={tab}
        onChange={(key) => setTab(key as Tab)}
        items={[
          {
            key: "firms",
            label: t("label.firms_with_access", { defaultValue: "Firms with access" }),
            badge: firms.data?.length,
          },
          {
            key: "requests",
            label: t("label.requests", { defaultValue: "Requests" }),
            badge: requests.data?.length,
            badgeTone: "warning",
          },
          {
            key: "invitations",
            label: t("label.invitations", { defaultValue: "Invitations" }),
            badge: invitations.data?.length,
          },
        ]}
      />
      <TabPanel idPrefix="accountants" active={tab}>
        {tab === "firms" && <FirmsWithAccessTab options={options.data} />}
        {tab === "requests" && <PracticeRequestsTab options={options.data} />}
        {tab === "invitations" && <FirmInvitationsTab options={options.data} />}
      </TabPanel>
    </>
  );
}

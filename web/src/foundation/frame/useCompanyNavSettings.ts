import { useQuery } from "@tanstack/react-query";
import { useCallback } from "react";
import { fetchMe } from "../session/currentUser";

export const companyNavSettingsQueryKey = ["company-nav-settings"] as const;

/** The company's navigation settings; saving the company settings invalidates the key. */
export function useCompanyNavSettings() {
  const { data } = useQuery({
    queryKey: companyNavSettingsQueryKey,
    queryFn: async () => ({ showReportsMenu: (await fetchMe())?.showReportsMenu === true }),
    staleTime: 300_000,
  });
  const isSettingOn = useCallback(
    (name: string) => name === "showReportsMenu" && data?.showReportsMenu === true,
    [data],
  );
  return { isSettingOn };
}
